#pragma once

namespace host
{
// Runs the message thread's queue until nothing is pending: posted work (async
// updates, button clicks, menu results) and window-system events. Call it on the
// message thread. Modal loops are off in this build, so a host turns the loop itself.
void dispatchPendingMessages();

// Runs the queue for about the given time, sleeping while it is empty; timers fire.
void runMessageLoopFor(int milliseconds);
} // namespace host
