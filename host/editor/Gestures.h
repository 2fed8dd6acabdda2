#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class OrvlAudioProcessorEditor;

namespace host
{
class EditorWindow;

// What a gesture acts on: the editor, and its window when there is a display.
struct GestureTarget
{
    OrvlAudioProcessorEditor& editor;
    EditorWindow* window = nullptr;
};

// One gesture of a script, written NAME:ARGUMENT (or NAME alone), positions in the
// editor's design space: move:X,Y down:X,Y drag:X,Y up:X,Y click:X,Y doubleclick:X,Y
// altclick:X,Y wheel:X,Y,DY tick:N; keys to the focused component type:TEXT key:NAME;
// the open menu menu:ID dismiss. Each runs the work it posts before the next one.
class Gesture
{
public:
    // A usage error (unknown name, wrong arguments) fails with a message that names the gesture.
    static juce::Result parse(const juce::String& text, Gesture& out);

    // Mouse, keyboard and menu input needs a window, and so an X display.
    bool needsDisplay() const noexcept;

    juce::Result perform(GestureTarget& target) const;

    juce::String text() const { return written; }

    // The gestures' forms, one per line, for a command's usage text.
    static juce::String forms();

    struct Kind;

private:
    const Kind* kind = nullptr;
    juce::String written;
    juce::String argument;
};
} // namespace host
