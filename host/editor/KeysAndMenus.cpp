/*
 * Sends keystrokes to the focused component and operates the open popup menu. An action fails with
 * a message when its target, a focused component or an open menu, is absent. After a successful
 * action the posted work is run, so that the next one meets its outcome; pressMenuItem alone
 * leaves that work to its caller.
 */
#include "KeysAndMenus.h"

#include <array>
#include <utility>

#include "MessageLoop.h"
#include "editor/PluginEditor.h"

namespace host
{
namespace
{
const std::array<std::pair<const char*, int>, 14> keys { {
    { "return", juce::KeyPress::returnKey },
    { "escape", juce::KeyPress::escapeKey },
    { "tab", juce::KeyPress::tabKey },
    { "backspace", juce::KeyPress::backspaceKey },
    { "delete", juce::KeyPress::deleteKey },
    { "space", juce::KeyPress::spaceKey },
    { "left", juce::KeyPress::leftKey },
    { "right", juce::KeyPress::rightKey },
    { "up", juce::KeyPress::upKey },
    { "down", juce::KeyPress::downKey },
    { "home", juce::KeyPress::homeKey },
    { "end", juce::KeyPress::endKey },
    { "pageup", juce::KeyPress::pageUpKey },
    { "pagedown", juce::KeyPress::pageDownKey },
} };

juce::Result send(const juce::KeyPress& key)
{
    // Looked up again for each keystroke, so typing follows a change of focus.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (focused == nullptr || focused->getPeer() == nullptr)
        return juce::Result::fail("no component of a window has the keyboard focus");
    focused->getPeer()->handleKeyPress(key);
    return juce::Result::ok();
}
} // namespace

// Only space carries a character, which a text field needs to insert it; the other keys act
// through their key code. An unknown name gives nullopt.
std::optional<juce::KeyPress> namedKey(const juce::String& name)
{
    for (const auto& [keyName, code] : keys)
        if (name == keyName)
            return juce::KeyPress(code, {}, code == juce::KeyPress::spaceKey ? ' ' : 0);
    return std::nullopt;
}

juce::String keyNames()
{
    juce::StringArray names;
    for (const auto& key : keys)
        names.add(key.first);
    return names.joinIntoString(", ");
}

juce::Result pressKey(const juce::KeyPress& key)
{
    const auto sent = send(key);
    dispatchPendingMessages();
    return sent;
}

juce::Result typeText(const juce::String& text)
{
    // Stops at the first character that finds no focused component; the ones before it have
    // already been delivered.
    for (const auto c : text)
        if (const auto sent = send(juce::KeyPress(static_cast<int>(c), {}, c)); sent.failed())
            return sent;
    dispatchPendingMessages();
    return juce::Result::ok();
}

juce::Component* openMenu()
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* c = desktop.getComponent(i); c->getName() == "menu" && c->isShowing())
            return c;
    return nullptr;
}

juce::Result pickMenuItem(const OrvlAudioProcessorEditor& editor, int id)
{
    const auto pressed = pressMenuItem(editor, id);
    dispatchPendingMessages();
    return pressed;
}

juce::Result pressMenuItem(const OrvlAudioProcessorEditor& editor, int id)
{
    auto* menu = openMenu();
    if (menu == nullptr)
        return juce::Result::fail("no menu is open");

    // The menu's children are its items in order, separators included.
    const auto items = editor.header.buildMainMenu();
    // With the items 1, separator, 2, looking for id 2 stops at index 2. An unknown id runs on to
    // 3, one past the last child, where getChildComponent returns null and the pick fails.
    int index = 0;
    for (juce::PopupMenu::MenuItemIterator it(items); it.next(); ++index)
        if (! it.getItem().isSeparator && it.getItem().itemID == id)
            break;
    auto* item = menu->getChildComponent(index);
    if (item == nullptr)
        return juce::Result::fail("the menu has no item " + juce::String(id));

    // invoke returns false when the item offers no press action, and a missing handler is reported
    // the same way.
    auto* handler = item->getAccessibilityHandler();
    if (handler == nullptr || ! handler->getActions().invoke(juce::AccessibilityActionType::press))
        return juce::Result::fail("item " + juce::String(id) + " of the menu is disabled");
    return juce::Result::ok();
}

juce::Result dismissMenus()
{
    // Checked first, so that a script dismissing a menu that never opened gets a failure.
    if (openMenu() == nullptr)
        return juce::Result::fail("no menu is open");
    juce::PopupMenu::dismissAllActiveMenus();
    dispatchPendingMessages();
    return juce::Result::ok();
}
} // namespace host
