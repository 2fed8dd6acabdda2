#include <gtest/gtest.h>

#include "editor/PluginEditor.h"
#include "host/DrumLoop.h"
#include "host/Instance.h"
#include "host/editor/MessageLoop.h"
#include "host/live/LivePlayback.h"
#include "plugin/PluginProcessor.h"
#include "support/PlainValues.h"

// The audio thread and the editor at once, as in a live host: blocks play while
// the editor ticks on the meters they produce, is resized, closed and opened
// again. Run under ThreadSanitizer with the label threads.
namespace
{
TEST(LiveEditorThreads, TheEditorTicksIsResizedAndReopenedWhileBlocksPlay)
{
    host::Instance instance(2, 0);
    instance.prepare(48000.0, 512);
    auto& proc = dynamic_cast<OrvlAudioProcessor&>(instance.processor());
    testsupport::setPlain(proc.apvts, "meter", 0.0f); // the needle follows the input's peaks
    const auto music = host::makeDrumLoop(48000.0, 1.0);
    host::LivePlayback playback(instance, music, true, 512);
    instance.openView();

    const int widths[] = { 1086, 1975, 493, 700, 1500 };
    int reopenings = 0;
    int lastWidth = 0;
    float highestNeedle = -90.0f;
    const auto end = juce::Time::getMillisecondCounter() + 3000;
    for (int step = 0; juce::Time::getMillisecondCounter() < end; ++step)
    {
        host::runMessageLoopFor(40);
        highestNeedle = juce::jmax(highestNeedle, dynamic_cast<OrvlAudioProcessorEditor&>(*instance.view()).vu.needleDeg);
        lastWidth = widths[step % 5];
        instance.view()->setSize(lastWidth, juce::roundToInt(lastWidth * 633.0 / 1975.0));
        if (step % 12 == 11)
        {
            instance.closeView();
            instance.openView();
            ++reopenings;
            lastWidth = instance.view()->getWidth();
        }
    }

    EXPECT_GT(reopenings, 0);
    EXPECT_EQ(proc.editorScale.load(), static_cast<float>(lastWidth) / 1975.0f);
    // The loop peaks at -3 dBFS, +15 on the In scale, far right of 0 VU (14 degrees);
    // without the audio thread's meters the needle would stay at rest, -47 degrees.
    EXPECT_GT(highestNeedle, 14.0f);
    instance.closeView();
    playback.stop();
    EXPECT_GT(playback.blocksPlayed(), 100);
}
} // namespace
