/*
 * Asks JUCE for the component's peer and passes its native handle on as an HWND.
 */
#include "editor/platform/NativeWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvel::platform
{
HWND nativeWindowOf(const juce::Component& c)
{
    auto* peer = c.getPeer();
    return peer != nullptr ? static_cast<HWND>(peer->getNativeHandle()) : nullptr;
}
} // namespace orvel::platform
