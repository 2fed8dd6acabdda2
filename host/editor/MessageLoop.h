#pragma once

#include <functional>

namespace host
{
// Runs the message thread's queue until nothing is pending: posted work (async
// updates, button clicks, menu results) and window-system events. Call it on the
// message thread. Modal loops are off in this build, so a host turns the loop itself.
void dispatchPendingMessages();

// Runs the queue for about the given time, sleeping while it is empty; timers fire.
void runMessageLoopFor(int milliseconds);

// The same until finished() is true; it is asked between turns of the queue.
void runMessageLoopUntil(const std::function<bool()>& finished);
} // namespace host
