#pragma once

#include <juce_core/juce_core.h>

#include <csignal>

namespace cli
{
// While it lives, an interrupt or a termination (SIGINT, SIGTERM, SIGHUP)
// deletes the file before the process ends as the signal says: a temporary
// half written is never left behind. One at a time; the signals' handling
// goes back to the default when it ends.
class RemoveOnInterrupt
{
public:
    explicit RemoveOnInterrupt(const juce::File& file);
    ~RemoveOnInterrupt();

    JUCE_DECLARE_NON_COPYABLE(RemoveOnInterrupt)
};

// Holds those signals back while it lives, in every thread; one that came
// meanwhile acts when it ends, removing an armed RemoveOnInterrupt's file.
// Around a short write, the file is in place or gone before the process ends;
// around a temporary's creation and its RemoveOnInterrupt, no signal lands in
// between.
class SignalsHeld
{
public:
    SignalsHeld();
    ~SignalsHeld();

    JUCE_DECLARE_NON_COPYABLE(SignalsHeld)
};
} // namespace cli
