/*
 * Each invalidation, of the whole component or a part, adds one to a single count, which take()
 * reads and clears.
 */
#include "RepaintCounter.h"

namespace testsupport
{
RepaintCounter& RepaintCounter::on(juce::Component& component)
{
    auto* counter = new RepaintCounter();
    component.setCachedComponentImage(counter);
    counter->requests = 0; // installing it repaints the component once
    return *counter;
}

int RepaintCounter::take() noexcept
{
    const auto n = requests;
    requests = 0;
    return n;
}

bool RepaintCounter::invalidateAll()
{
    ++requests;
    // True lets the repaint go on to the parent, so a counter there sees it too.
    return true;
}

bool RepaintCounter::invalidate(const juce::Rectangle<int>&)
{
    ++requests;
    return true;
}
} // namespace testsupport
