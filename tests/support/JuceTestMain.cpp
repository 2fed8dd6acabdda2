#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// Tests that touch the framework run on a thread that owns the message manager,
// as the host's message thread does.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
