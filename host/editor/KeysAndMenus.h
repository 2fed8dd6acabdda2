#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

class OrvlAudioProcessorEditor;

namespace host
{
// The key a gesture names: return, escape, tab, backspace, delete, space, left,
// right, up, down, home, end, pageup, pagedown.
std::optional<juce::KeyPress> namedKey(const juce::String& name);
juce::String keyNames();

// Keystrokes to the component that has the keyboard focus, through its window's peer
// as a keyboard sends them; fails when no component has the focus.
juce::Result pressKey(const juce::KeyPress& key);
juce::Result typeText(const juce::String& text);

// The open popup menu: the desktop component the framework names "menu".
juce::Component* openMenu();

// Picks the item with this id from the header's open main menu through the item's
// accessibility press, as an assistive tool would: a click through a peer never
// picks one, the menu watches the real pointer's buttons.
juce::Result pickMenuItem(const OrvlAudioProcessorEditor& editor, int id);

// The same press, with the menu's result left posted: it arrives at the next turn
// of the message loop.
juce::Result pressMenuItem(const OrvlAudioProcessorEditor& editor, int id);

// Closes every open menu without a choice.
juce::Result dismissMenus();
} // namespace host
