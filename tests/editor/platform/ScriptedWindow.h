#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A component that goes on the desktop with a native handle the test chooses,
// through a peer that needs no display.
class ScriptedWindow : public juce::Component
{
public:
    // Puts the component on the desktop; its peer reports `handle` as the native window.
    void open(void* handle);

    juce::ComponentPeer* createNewPeer(int styleFlags, void* nativeWindowToAttachTo) override;

private:
    void* nextHandle = nullptr;
};
