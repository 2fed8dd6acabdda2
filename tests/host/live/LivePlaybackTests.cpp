/*
 * Plays music through host::LivePlayback in real time and compares the capture, sample for sample,
 * with an offline render of the same input. playedLive and rendered each set up a new instance
 * with the same rate and block size, and continued spells out for the render what the live thread
 * does at the end of its input. Further tests cover the pace, empty input and stopping.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/DrumLoop.h"
#include "host/Instance.h"
#include "host/Render.h"
#include "host/live/LivePlayback.h"

// The live audio thread plays what the host's render would make of the same
// input, in the same blocks, at the pace of the music.
namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

// What a render of input makes, block for block, on a new instance.
juce::AudioBuffer<float> rendered(const juce::AudioBuffer<float>& input)
{
    // A new instance each time, so no processing state is left over from an earlier case.
    host::Instance instance(input.getNumChannels(), 0);
    instance.prepare(rate, blockSize);
    juce::AudioBuffer<float> out;
    host::RenderOptions options;
    options.blockSize = blockSize;
    host::render(instance, input, nullptr, out, options);
    return out;
}

// input followed by itself or by silence, to the given length.
juce::AudioBuffer<float> continued(const juce::AudioBuffer<float>& input, int length, bool loop)
{
    juce::AudioBuffer<float> out(input.getNumChannels(), length);
    // A new AudioBuffer's samples are not initialised; clearing them makes the part after an
    // unlooped input silent.
    out.clear();
    for (int pos = 0; pos < length; pos += input.getNumSamples())
    {
        const int n = juce::jmin(input.getNumSamples(), length - pos);
        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            out.copyFrom(ch, pos, input, ch, 0, n);
        if (!loop)
            break;
    }
    return out;
}

// Plays input live until the capture of the given length is full.
juce::AudioBuffer<float> playedLive(const juce::AudioBuffer<float>& input, int length, bool loop)
{
    host::Instance instance(input.getNumChannels(), 0);
    instance.prepare(rate, blockSize);
    juce::AudioBuffer<float> capture(input.getNumChannels(), length);
    // Declared after the instance and the capture, so it is destroyed before both.
    host::LivePlayback playback(instance, input, loop, blockSize, &capture);
    // A stalled audio thread ends in a failed length check instead of a test that hangs.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (playback.capturedSamples() < length && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The thread has to be finished before the capture is handed to the caller.
    playback.stop();
    // The count stops at the capture's length even inside a block: 12000 samples take 24 blocks,
    // or 12288 samples.
    EXPECT_EQ(playback.capturedSamples(), length);
    return capture;
}

// Exact equality, with no tolerance: both paths have to do the same arithmetic in the same blocks.
// The first difference ends the comparison.
void expectSameSamples(const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    ASSERT_EQ(a.getNumChannels(), b.getNumChannels());
    ASSERT_EQ(a.getNumSamples(), b.getNumSamples());
    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        for (int i = 0; i < a.getNumSamples(); ++i)
            ASSERT_EQ(a.getSample(ch, i), b.getSample(ch, i)) << "channel " << ch << ", sample " << i;
}

struct PlayCase
{
    const char* what;
    int inputLength; // not a whole number of blocks: the input's end falls inside a block
    int captureLength;
    bool loop;
};

TEST(LivePlayback, CapturesWhatARenderOfTheSameMusicMakes)
{
    const auto loopMusic = host::makeDrumLoop(rate, 1.0);
    // The looped case joins end to start inside a block: 5000 = 9 x 512 + 392.
    for (const auto& c : { PlayCase { "once", 12000, 12000, false }, PlayCase { "on into silence", 6000, 9000, false },
                           PlayCase { "looped", 5000, 16000, true } })
    {
        SCOPED_TRACE(c.what);
        const auto input = continued(loopMusic, c.inputLength, false);
        expectSameSamples(playedLive(input, c.captureLength, c.loop),
                          rendered(continued(input, c.captureLength, c.loop)));
    }
}

TEST(LivePlayback, MonoInputPlaysOnAMonoInstance)
{
    juce::AudioBuffer<float> mono(1, 3000);
    mono.copyFrom(0, 0, host::makeDrumLoop(rate, 0.1), 0, 0, 3000);
    expectSameSamples(playedLive(mono, 3000, false), rendered(mono));
}

TEST(LivePlayback, PlaysNoFasterThanTheMusic)
{
    host::Instance instance(2, 0);
    instance.prepare(rate, blockSize);
    const auto music = host::makeDrumLoop(rate, 1.0);
    // Taken before the thread starts and read after it stops, so the measured time covers all of
    // the playing and the limit is never too low. For 0.3 s it is 28 + 1 = 29 blocks.
    const auto start = std::chrono::steady_clock::now();
    host::LivePlayback playback(instance, music, true, blockSize);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    playback.stop();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // One block at once, then one per block's worth of time.
    const auto allowed = static_cast<juce::int64>(seconds * rate / blockSize) + 1;
    EXPECT_LE(playback.blocksPlayed(), allowed);
    EXPECT_GT(playback.blocksPlayed(), 0);
}

TEST(LivePlayback, WithoutInputPlaysSilence)
{
    // Two channels but no samples, and looping: playback has to go on although there is nothing to
    // repeat.
    const juce::AudioBuffer<float> none(2, 0);
    const auto played = playedLive(none, 2048, true);
    EXPECT_EQ(played.getMagnitude(0, played.getNumSamples()), 0.0f);
}

TEST(LivePlayback, StopsOnceAndForAll)
{
    host::Instance instance(2, 0);
    instance.prepare(rate, blockSize);
    const auto music = host::makeDrumLoop(rate, 0.5);
    host::LivePlayback playback(instance, music, true, blockSize);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    playback.stop();
    const auto blocks = playback.blocksPlayed();
    // A block lasts about 10.7 ms, so a thread still running would add several in this time.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // A second stop is allowed and changes nothing.
    playback.stop();
    EXPECT_EQ(playback.blocksPlayed(), blocks);
}
} // namespace
