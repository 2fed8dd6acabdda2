#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace host
{
// The editor's design space: every gesture position is given in it, so that one
// script works at every window size.
inline constexpr float designWidth = 1975.0f;
inline constexpr float designHeight = 633.0f;

// An editor shown in a window of its own, as a host shows a plug-in's view, and
// driven by mouse input through the window's peer: the framework's own routing, so
// hit tests, mouse-over, drags and click counts work as under a real pointer.
// Needs an X display (see displayAvailable); installs the forgiving X error handler
// before the window exists. The editor must outlive the window.
class EditorWindow
{
public:
    explicit EditorWindow(juce::Component& editor, int desktopStyleFlags = 0);
    ~EditorWindow();

    juce::Component& editor() const noexcept { return view; }
    juce::ComponentPeer& peer() const;

    // A point of the design space in window pixels.
    juce::Point<float> toWindow(juce::Point<float> design) const;

    // Mouse input at design positions. Presses use the left button; drag and up end
    // what the last down started. Each call is one instant of a clock of its own, so
    // input does not depend on how fast the host runs: separate presses are always
    // farther apart than a double-click, the two presses of doubleClick close together.
    void move(juce::Point<float> design);
    void down(juce::Point<float> design, juce::ModifierKeys extra = {});
    void drag(juce::Point<float> design);
    void up(juce::Point<float> design);
    void click(juce::Point<float> design, juce::ModifierKeys extra = {});
    void doubleClick(juce::Point<float> design);
    void altClick(juce::Point<float> design);
    void wheel(juce::Point<float> design, float deltaY);

private:
    void takeFocus();
    void send(juce::Point<float> design, juce::ModifierKeys mods, int millisecondsLater);

    juce::Component& view;
    juce::ModifierKeys held;
    juce::int64 clock;

    JUCE_DECLARE_NON_COPYABLE(EditorWindow)
};
} // namespace host
