/*
 * Parses and performs the steps of a gesture script. One table holds the name, usage form,
 * argument check and run function of each gesture. Parsing finds the entry, runs its check and
 * keeps a pointer to the entry with the raw argument; performing reads the argument again and acts
 * on the window, the focused component, the open menu or the editor. The run functions rely on the
 * check having passed, so a gesture has to be parsed successfully before it is performed.
 */
#include "Gestures.h"

#include <array>
#include <vector>

#include "EditorWindow.h"
#include "KeysAndMenus.h"
#include "editor/PluginEditor.h"

namespace host
{
namespace
{
bool isNumber(const juce::String& text)
{
    // containsOnly is true for an empty string, and a lone minus or point has only allowed
    // characters, hence the other two tests.
    return text.isNotEmpty() && text.containsOnly("0123456789.+-eE") && text.containsAnyOf("0123456789");
}

// The argument's comma-separated numbers, or nothing when it is not exactly count of them.
std::vector<float> numbers(const juce::String& argument, int count)
{
    auto parts = juce::StringArray::fromTokens(argument, ",", {});
    parts.trim();
    // Empty fields count as parts, so "10,20," gives three and fails for a count of 2. An empty
    // vector can stand for failure because the callers ask for 2 or 3 numbers.
    if (parts.size() != count)
        return {};
    std::vector<float> values;
    for (const auto& p : parts)
    {
        if (!isNumber(p))
            return {};
        values.push_back(p.getFloatValue());
    }
    return values;
}

juce::Point<float> pointOf(const juce::String& argument)
{
    // Indexes without looking at the size, so the argument must have passed needsPoint.
    const auto v = numbers(argument, 2);
    return { v[0], v[1] };
}

juce::String needsPoint(const juce::String& argument)
{
    return numbers(argument, 2).empty() ? "takes X,Y in design units" : "";
}

juce::String needsPointAndDelta(const juce::String& argument)
{
    return numbers(argument, 3).empty() ? "takes X,Y,DY: a position in design units and the wheel's delta" : "";
}

juce::String needsCount(const juce::String& argument)
{
    // At most six digits keep the value well inside an int: 999999 is the largest. 000 is whole
    // but fails the test above zero, and -5 fails on its sign.
    const bool whole = argument.containsOnly("0123456789") && argument.isNotEmpty() && argument.length() <= 6;
    return whole && argument.getIntValue() > 0 ? "" : "takes a whole number of ticks from 1";
}

// A mouse gesture at one point: the window's input for it, with any further
// arguments at their defaults.
template <auto input, typename... Defaults>
juce::Result atPoint(GestureTarget& target, const juce::String& argument)
{
    (target.window->*input)(pointOf(argument), Defaults {}...);
    return juce::Result::ok();
}

juce::String needsText(const juce::String& argument)
{
    return argument.isEmpty() ? "takes the text to type" : "";
}

juce::String needsKeyName(const juce::String& argument)
{
    return namedKey(argument) ? "" : "takes the name of a key: " + keyNames();
}

juce::String needsItemId(const juce::String& argument)
{
    const bool whole = argument.containsOnly("0123456789") && argument.isNotEmpty() && argument.length() <= 6;
    return whole && argument.getIntValue() > 0 ? "" : "takes the id of a menu item, a whole number from 1";
}

juce::String needsNothing(const juce::String& argument)
{
    return argument.isEmpty() ? "" : "takes no argument";
}

} // namespace

struct Gesture::Kind
{
    const char* name;
    const char* form;
    bool needsDisplay;
    juce::String (*check)(const juce::String& argument); // what is wrong with it, or empty
    juce::Result (*run)(GestureTarget& target, const juce::String& argument);
};

namespace
{
// Names must match exactly, and the row order is the order of the usage text. A call through a
// member pointer gets no default arguments, so down and click name juce::ModifierKeys to have an
// empty set passed.
const std::array<Gesture::Kind, 13> kinds { {
    { "move", "move:X,Y", true, needsPoint, atPoint<&EditorWindow::move> },
    { "down", "down:X,Y", true, needsPoint, atPoint<&EditorWindow::down, juce::ModifierKeys> },
    { "drag", "drag:X,Y", true, needsPoint, atPoint<&EditorWindow::drag> },
    { "up", "up:X,Y", true, needsPoint, atPoint<&EditorWindow::up> },
    { "click", "click:X,Y", true, needsPoint, atPoint<&EditorWindow::click, juce::ModifierKeys> },
    { "doubleclick", "doubleclick:X,Y", true, needsPoint, atPoint<&EditorWindow::doubleClick> },
    { "altclick", "altclick:X,Y", true, needsPoint, atPoint<&EditorWindow::altClick> },
    { "wheel", "wheel:X,Y,DY", true, needsPointAndDelta,
      [](GestureTarget& t, const juce::String& a)
      {
          const auto v = numbers(a, 3);
          t.window->wheel({ v[0], v[1] }, v[2]);
          return juce::Result::ok();
      } },
    { "tick", "tick:N", false, needsCount,
      [](GestureTarget& t, const juce::String& a)
      {
          // Calls the timer callback directly, so ticks do not wait for a real timer and work
          // without a window.
          for (int i = a.getIntValue(); i > 0; --i)
              t.editor.timerCallback();
          return juce::Result::ok();
      } },
    { "type", "type:TEXT", true, needsText, [](GestureTarget&, const juce::String& a) { return typeText(a); } },
    { "key", "key:NAME", true, needsKeyName,
      [](GestureTarget&, const juce::String& a) { return pressKey(*namedKey(a)); } },
    { "menu", "menu:ID", true, needsItemId,
      [](GestureTarget& t, const juce::String& a) { return pickMenuItem(t.editor, a.getIntValue()); } },
    { "dismiss", "dismiss", true, needsNothing, [](GestureTarget&, const juce::String&) { return dismissMenus(); } },
} };
} // namespace

juce::Result Gesture::parse(const juce::String& text, Gesture& out)
{
    // Splits at the first colon only, so type:a:b types a:b. Without a colon the name is the whole
    // text and the argument is empty, which is what dismiss needs.
    const auto name = text.upToFirstOccurrenceOf(":", false, false);
    const auto argument = text.fromFirstOccurrenceOf(":", false, false);
    for (const auto& k : kinds)
    {
        if (name != k.name)
            continue;
        if (const auto problem = k.check(argument); problem.isNotEmpty())
            return juce::Result::fail("gesture " + text + ": " + name + " " + problem);
        // The table lives as long as the program, so the pointer stays valid in copies of the
        // gesture. A failed parse leaves out unchanged.
        out.kind = &k;
        out.written = text;
        out.argument = argument;
        return juce::Result::ok();
    }
    return juce::Result::fail("unknown gesture " + text + "; the gestures are " + forms().replace("\n", " "));
}

bool Gesture::needsDisplay() const noexcept
{
    return kind->needsDisplay;
}

juce::Result Gesture::perform(GestureTarget& target) const
{
    // Has to come before run, which dereferences the window for mouse gestures.
    if (kind->needsDisplay && target.window == nullptr)
        return juce::Result::fail("gesture " + written + " is input to a window and needs an X display");
    if (const auto result = kind->run(target, argument); result.failed())
        return juce::Result::fail("gesture " + written + ": " + result.getErrorMessage());
    return juce::Result::ok();
}

juce::String Gesture::forms()
{
    juce::StringArray all;
    for (const auto& k : kinds)
        all.add(k.form);
    return all.joinIntoString("\n");
}
} // namespace host
