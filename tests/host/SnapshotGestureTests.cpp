#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "support/RunOrvel.h"

// Gestures of the snapshot command reach the editor through its window, on the
// display the test script provides.
namespace
{
juce::String browserLine(const juce::StringArray& gestures)
{
    juce::TemporaryFile png(".png");
    juce::StringArray args { "snapshot", png.getFile().getFullPathName(), "--print" };
    for (const auto& g : gestures)
        args.addArray({ "--do", g });
    const auto run = testsupport::runOrvelWith({ "ORVL_OPEN_PRESETS=1" }, args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(png.getFile().existsAsFile());
    for (const auto& line : juce::StringArray::fromLines(run.output))
        if (line.startsWith("browser: "))
            return line;
    return {};
}

TEST(SnapshotGestures, APressOnTheBarePanelClosesTheBrowserAndOneOnTheMeterDoesNot)
{
    EXPECT_EQ(browserLine({}), "browser: shown");
    // (1700, 373): panel (1700, 300), between the meter and the lamp.
    EXPECT_EQ(browserLine({ "click:1700,373" }), "browser: hidden");
    // (1600, 200): on the meter, which takes the press.
    EXPECT_EQ(browserLine({ "click:1600,200" }), "browser: shown");
    EXPECT_EQ(browserLine({ "move:1700,373", "tick:3" }), "browser: shown");
}
} // namespace
