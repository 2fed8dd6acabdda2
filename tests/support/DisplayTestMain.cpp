#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <iostream>

#include "host/editor/XDisplay.h"

// Display tests put editors into windows and drive them through their peers, so they
// need an X display (the test script starts them under xvfb-run -a) and, on a bare
// server, the forgiving X error handler before the first window exists.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    juce::String whyNot;
    // Listing the tests (as the build does to register them) opens no window.
    if (!GTEST_FLAG_GET(list_tests) && !host::displayAvailable(&whyNot))
    {
        std::cerr << "display tests need an X display: " << whyNot << "; run them under xvfb-run -a\n";
        return 1;
    }
    host::installForgivingXErrorHandler();
    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
