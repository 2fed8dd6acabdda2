#pragma once

#include <memory>

#include "host/Instance.h"
#include "host/live/LiveWindow.h"

namespace host::validation
{
// Whether the editor checks show editors in windows: when an X display can be
// opened. Without one they run headless.
bool showsWindows();

// The instance's open view in a host's window; nothing without a display or a view.
std::unique_ptr<LiveWindow> windowFor(Instance& instance);

// "in a window" or "headless", for a check's description.
juce::String whereShown();
} // namespace host::validation
