#pragma once

#include "editor/platform/Win32.h"

namespace juce
{
class Component;
}

// Hosts that switch on mouse-in-pointer mode send the editor's window pointer
// messages instead of the mouse messages the framework handles. The bridge
// subclasses that window and resends each mouse pointer's message as the classic
// mouse message; pens, touch and everything else pass on untouched.
class MouseInPointerBridge
{
public:
    explicit MouseInPointerBridge(juce::Component& ownerToBridge);
    ~MouseInPointerBridge();

    MouseInPointerBridge(const MouseInPointerBridge&) = delete;
    MouseInPointerBridge& operator=(const MouseInPointerBridge&) = delete;

    // Moves the subclass to the owner's current native window, if any.
    void refresh();
    void detach();

    static LRESULT CALLBACK windowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR refData);

private:
    juce::Component& owner;
    HWND hwnd;
    UINT pendingUp; // the button-up owed for the last press, or 0
};
