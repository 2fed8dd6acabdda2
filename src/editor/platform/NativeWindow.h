#pragma once

#include "editor/platform/Win32.h"

namespace juce
{
class Component;
}

namespace orvel::platform
{
// The native window of the component's peer, or of its nearest ancestor's; null without one.
HWND nativeWindowOf(const juce::Component& c);
}
