#pragma once

#include <juce_core/juce_core.h>

namespace cli
{
// While it lives, an interrupt or a termination (SIGINT, SIGTERM, SIGHUP)
// deletes the file before the process ends as the signal says: a temporary
// half written is never left behind. One at a time.
class RemoveOnInterrupt
{
public:
    explicit RemoveOnInterrupt(const juce::File& file);
    ~RemoveOnInterrupt();

    JUCE_DECLARE_NON_COPYABLE(RemoveOnInterrupt)
};
} // namespace cli
