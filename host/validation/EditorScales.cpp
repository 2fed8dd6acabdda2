#include <cmath>
#include <optional>
#include <vector>

#include "Checks.h"
#include "EditorWindows.h"
#include "host/editor/MessageLoop.h"
#include "plugin/PluginProcessor.h"

namespace host::validation
{
namespace
{
// The editor's sizing rule: a stored scale above 0.01 (a number), else 0.55,
// limited to 0.25..1 of the 1975 x 633 design, products in single precision.
juce::Rectangle<int> sizeFor(float stored)
{
    auto s = stored > 0.01f ? stored : 0.55f;
    s = juce::jlimit(0.25f, 1.0f, s);
    return { juce::roundToInt(1975.0f * s), juce::roundToInt(633.0f * s) };
}

juce::String sizeText(juce::Rectangle<int> r)
{
    return juce::String(r.getWidth()) + " x " + juce::String(r.getHeight());
}

// Opens the view on a new instance with this stored scale (none: the processor's
// own default), twice, in a window when there is a display; the editor, the window
// and the scale stored back must follow the rule each time.
juce::String checkOpening(Context& ctx, std::optional<float> stored)
{
    Instance instance(2, 0, ctx.settings.makeProcessor);
    instance.prepare(48000.0, 256);
    auto* proc = dynamic_cast<OrvlAudioProcessor*>(&instance.processor());
    if (proc == nullptr)
        return "the processor keeps no editor scale";
    if (stored)
        proc->editorScale.store(*stored);

    // The second opening starts from the scale the first one stored back.
    for (const char* opening : { "opened", "reopened" })
    {
        const auto expected = sizeFor(proc->editorScale.load());
        const auto scaleBack = static_cast<float>(expected.getWidth()) / 1975.0f;
        instance.openView();
        auto* view = instance.view();
        if (view == nullptr)
            return juce::String(opening) + ", it made no editor";
        const auto window = windowFor(instance);
        dispatchPendingMessages();
        const auto size = view->getLocalBounds();
        juce::String problem;
        if (size != expected)
            problem = "the editor is " + sizeText(size) + ", not " + sizeText(expected);
        else if (proc->editorScale.load() != scaleBack)
            problem = "the stored scale is " + juce::String(proc->editorScale.load(), 7) + ", not "
                      + juce::String(scaleBack, 7);
        else if (window != nullptr
                 && window->getLocalBounds() != window->getContentComponentBorder().addedTo(expected).withZeroOrigin())
            problem = "the window is " + sizeText(window->getLocalBounds()) + " around an editor of "
                      + sizeText(expected);
        instance.closeView();
        if (problem.isNotEmpty())
            return juce::String(opening) + ", " + problem;
    }
    return {};
}
} // namespace

Result editorScales(Context& ctx)
{
    Result result;
    // Those the editor's rule names, from the default and the limits to values it
    // replaces, then others drawn at random from 0 to 1.6.
    std::vector<std::optional<float>> stored { std::nullopt, 0.55f, 0.01f, std::nanf(""), 0.2f, 1.5f,
                                               0.25f, 0.5f, 1.0f, 0.0f, -1.0f };
    const int drawn = ctx.times(8);
    for (int i = 0; i < drawn; ++i)
        stored.emplace_back(ctx.random.nextFloat() * 1.6f);

    for (const auto& s : stored)
        if (const auto problem = checkOpening(ctx, s); problem.isNotEmpty())
        {
            result.fail("stored scale " + (s ? juce::String(*s, 6) : juce::String("none")) + ": " + problem);
            break;
        }
    result.what = "editor scales: opened and reopened " + whereShown() + " at " + juce::String(static_cast<int>(stored.size()) - drawn)
                  + " stored scales (none, 0.55, 0.01, NaN, 0.2, 1.5, 0.25, 0.5, 1, 0, -1) and " + juce::String(drawn)
                  + " drawn at random, with the editor's size, the window's and the scale stored back";
    return result;
}
} // namespace host::validation
