#include "MessageLoop.h"

#include <juce_events/juce_events.h>

namespace juce::detail
{
// The framework's own loop step (juce_events, Linux); its plug-in clients call it the same way.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce::detail

namespace host
{
void dispatchPendingMessages()
{
    JUCE_ASSERT_MESSAGE_THREAD
    // Bounded, so that a component that keeps posting cannot hang the host.
    for (int i = 0; i < 10000 && juce::detail::dispatchNextMessageOnSystemQueue(true); ++i)
    {
    }
}

void runMessageLoopFor(int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(milliseconds);
    runMessageLoopUntil([end] { return juce::Time::getMillisecondCounter() >= end; });
}

void runMessageLoopUntil(const std::function<bool()>& finished)
{
    JUCE_ASSERT_MESSAGE_THREAD
    while (!finished())
    {
        dispatchPendingMessages();
        juce::Thread::sleep(1);
    }
}
} // namespace host
