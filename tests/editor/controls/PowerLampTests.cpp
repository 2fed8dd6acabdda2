/*
 * Checks that the lamp follows the bypass parameter in both directions: changes to the parameter
 * alter the frame shown, and presses on the lamp alter the parameter. Frame 1 is lit and frame 0
 * dark, the reverse of the bypass value. The log hears changes on the thread that makes them,
 * while the lamp catches up with another thread's change once pending messages are dispatched.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ControlTestSupport.h"
#include "editor/controls/PowerLamp.h"
#include "host/editor/MessageLoop.h"
#include "plugin/ParameterIds.h"
#include "plugin/PluginProcessor.h"
#include "support/PlainValues.h"

namespace
{
using controltest::FlatStrips;
using controltest::gestureTo;

// The lamp as the editor builds it, in 120 x 120.
class PowerLampTest : public testing::Test
{
protected:
    PowerLampTest() { lamp.setBounds(0, 0, 120, 120); }

    // The strips replace the images only for this one paint, after the lamp was built, so it has
    // to look its image up when painting.
    std::optional<int> shownFrame()
    {
        const FlatStrips strips;
        return FlatStrips::frameOf(controltest::paintOf(lamp).getPixelAt(60, 60));
    }

    OrvlAudioProcessor proc;
    juce::RangedAudioParameter& bypass = *proc.apvts.getParameter(orvel::ids::bypass);
    PowerLamp lamp { bypass };
    controltest::ParameterLog log { bypass };
    controltest::Mouse mouse { lamp };
};

TEST_F(PowerLampTest, LitWhileRunningDarkWhileBypassed)
{
    EXPECT_EQ(shownFrame(), 1);
    testsupport::setPlain(proc.apvts, orvel::ids::bypass, 1.0f);
    EXPECT_EQ(shownFrame(), 0);
    testsupport::setPlain(proc.apvts, orvel::ids::bypass, 0.0f);
    EXPECT_EQ(shownFrame(), 1);
}

TEST_F(PowerLampTest, LampBuiltWhileBypassedIsDark)
{
    testsupport::setPlain(proc.apvts, orvel::ids::bypass, 1.0f);
    PowerLamp built { bypass };
    built.setBounds(0, 0, 120, 120);
    const FlatStrips strips;
    EXPECT_EQ(FlatStrips::frameOf(controltest::paintOf(built).getPixelAt(60, 60)), 0);
}

TEST_F(PowerLampTest, EachPressTogglesTheBypassInOneGesture)
{
    mouse.down({ 60.0f, 60.0f });
    // Taken before the release, which shows that the whole gesture happens on the press.
    EXPECT_EQ(log.take(), gestureTo(1.0f));
    mouse.up({ 60.0f, 60.0f });
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(shownFrame(), 0);

    mouse.down({ 5.0f, 110.0f }); // anywhere in its bounds
    EXPECT_EQ(log.take(), gestureTo(0.0f));
    EXPECT_EQ(shownFrame(), 1);
}

TEST_F(PowerLampTest, BypassFromTheHostsThreadDarkensItOnTheMessageThread)
{
    std::thread host([this] { bypass.setValueNotifyingHost(1.0f); });
    // Joining first ensures that the change is complete and that the log is no longer being
    // written to.
    host.join();
    EXPECT_EQ(shownFrame(), 1); // the change waits for the message thread
    host::dispatchPendingMessages();
    EXPECT_EQ(shownFrame(), 0);

    mouse.down({ 60.0f, 60.0f });
    // The leading "=1" is the host's change, which came without a gesture. The press then toggles
    // from 1 to 0.
    EXPECT_EQ(log.take(), (std::vector<std::string> { "=1", "begin", "=0", "end" }));
}

TEST_F(PowerLampTest, DrawsA112SquareAroundTheCentre)
{
    const FlatStrips strips;
    // (120 - 112) / 2 leaves a margin of 4 on each side.
    EXPECT_EQ(controltest::opaqueBounds(controltest::paintOf(lamp)), juce::Rectangle<int>(4, 4, 112, 112));
}
} // namespace
