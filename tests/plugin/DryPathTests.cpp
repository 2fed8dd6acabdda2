#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugin/PluginProcessor.h"
#include "support/PlainValues.h"

namespace
{
constexpr int kBlock = 480;

struct Stream
{
    std::vector<float> input;
    std::vector<float> output;
};

// Plays a stereo signal through a fresh processor in host-sized blocks,
// changing one parameter after `changeAt` samples.
template <typename Signal>
Stream play(double rate, int numSamples, Signal signal, const char* id, float value, int changeAt,
            OrvlAudioProcessor& proc)
{
    proc.setRateAndBufferSizeDetails(rate, kBlock);
    proc.prepareToPlay(rate, kBlock);
    Stream s;
    juce::AudioBuffer<float> block(2, kBlock);
    juce::MidiBuffer midi;
    for (int at = 0; at < numSamples; at += kBlock)
    {
        if (at >= changeAt && changeAt >= 0)
        {
            testsupport::setPlain(proc.apvts, id, value);
            changeAt = -1;
        }
        for (int i = 0; i < kBlock; ++i)
        {
            const float x = signal(at + i);
            s.input.push_back(x);
            block.setSample(0, i, x);
            block.setSample(1, i, -x);
        }
        proc.processBlock(block, midi);
        for (int i = 0; i < kBlock; ++i)
        {
            EXPECT_EQ(block.getSample(1, i), -block.getSample(0, i));
            s.output.push_back(block.getSample(0, i));
        }
    }
    return s;
}

// Bypassed, or fully dry, the output is the input exactly the reported
// latency late: the host delays every other track by that latency, so a
// switch must not shift this one against them.
TEST(DryPath, BypassedOrDryTheOutputIsTheInputDelayedByTheLatency)
{
    struct Case
    {
        const char* id;
        float value;
    };
    const int expectedLatency[] = { 5, 5, 8 };
    const double rates[] = { 44100.0, 48000.0, 96000.0 };
    for (int r = 0; r < 3; ++r)
        for (const Case c : { Case { "bypass", 1.0f }, Case { "parallel", 0.0f } })
        {
            const double rate = rates[r];
            OrvlAudioProcessor proc;
            testsupport::setPlain(proc.apvts, "threshold", 0.8f);
            testsupport::setPlain(proc.apvts, "ratio", 1.0f);
            juce::Random random(7);
            const auto noise = [&random](int) { return random.nextFloat() * 1.8f - 0.9f; };
            // Compressing for half a second, then the change, then time for its fade.
            const int changeAt = static_cast<int>(rate / 2);
            const int settled = changeAt + static_cast<int>(rate * 1.5);
            const Stream s = play(rate, settled + static_cast<int>(rate / 4), noise, c.id, c.value, changeAt, proc);

            const int latency = proc.getLatencySamples();
            ASSERT_EQ(latency, expectedLatency[r]) << rate;
            EXPECT_LT(proc.gainReductionDb.load(), -3.0f) << "the detector keeps running";
            int differing = 0;
            for (std::size_t i = static_cast<std::size_t>(settled); i < s.output.size(); ++i)
                differing += s.output[i] != s.input[i - static_cast<std::size_t>(latency)];
            EXPECT_EQ(differing, 0) << c.id << " at " << rate << " Hz";
        }
}

// The amplitude of a sine of a known frequency in a signal, by projection on
// sine and cosine.
double amplitudeOf(const std::vector<float>& x, std::size_t from, double hz, double rate)
{
    double s = 0.0, c = 0.0;
    for (std::size_t i = from; i < x.size(); ++i)
    {
        const double phase = 6.283185307179586 * hz * static_cast<double>(i) / rate;
        s += x[i] * std::sin(phase);
        c += x[i] * std::cos(phase);
    }
    return 2.0 * std::sqrt(s * s + c * c) / static_cast<double>(x.size() - from);
}

// With no compression, the two paths of a parallel mix line up: no comb
// filter. A dry path that skipped the 5-sample latency notched the response
// at 4.8 kHz and 14.4 kHz (11.9 dB deep at 50 % wet). What is left is the
// low-pass's own phase against a whole-sample delay, which grows towards
// 10 kHz (0.81 dB at 50 % wet, computed from the wet path's impulse response).
TEST(DryPath, ParallelMixWithoutCompressionStaysFlat)
{
    constexpr double rate = 48000.0;
    struct Case
    {
        double hz;
        double largestDb;
    };
    const Case cases[] = { { 100.0, 0.35 }, { 1000.0, 0.35 }, { 4800.0, 0.35 }, { 10000.0, 1.0 }, { 14400.0, 0.35 } };
    for (const float wet : { 0.25f, 0.5f, 0.75f })
        for (const Case c : cases)
        {
            OrvlAudioProcessor proc;
            testsupport::setPlain(proc.apvts, "parallel", wet);
            const auto sine = [hz = c.hz](int i) {
                return 0.5f * static_cast<float>(std::sin(6.283185307179586 * hz * i / rate));
            };
            const Stream s = play(rate, 48000, sine, "parallel", wet, 0, proc);
            const std::size_t from = 4800;
            const double db = 20.0 * std::log10(amplitudeOf(s.output, from, c.hz, rate)
                                                / amplitudeOf(s.input, from, c.hz, rate));
            EXPECT_LT(std::abs(db), c.largestDb) << wet << " wet at " << c.hz << " Hz: " << db << " dB";
        }
}
} // namespace
