/*
 * Makes test noise and measures audio buffers, and provides a delay line that gives checks a
 * delayed copy of a signal. DelayedStream keeps its ring and position between calls, so a stream
 * can be pushed in blocks of varying length and still come out with one constant delay.
 */
#include "Signals.h"

#include "plugin/MeterLevel.h"

#include <cmath>

namespace host::validation
{
void fillNoise(juce::AudioBuffer<float>& buffer, juce::Random& random)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        auto* samples = buffer.getWritePointer(ch);
        // Maps 0 up to but not including 1 onto -1 up to 1; for example, 0.75 becomes 0.5.
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            samples[i] = random.nextFloat() * 2.0f - 1.0f;
    }
}

juce::String badSample(const juce::AudioBuffer<float>& buffer, int numChannels)
{
    for (int ch = 0; ch < numChannels; ++ch)
    {
        const auto* samples = buffer.getReadPointer(ch);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            // Zero is accepted, while subnormal values are reported because they can slow down
            // processing greatly.
            const auto kind = std::fpclassify(samples[i]);
            if (kind == FP_NAN || kind == FP_INFINITE || kind == FP_SUBNORMAL)
                return "channel " + juce::String(ch) + " sample " + juce::String(i) + " is "
                       + (kind == FP_NAN ? "NaN" : kind == FP_INFINITE ? "infinite" : "subnormal") + " ("
                       + juce::String(samples[i]) + ")";
        }
    }
    return {};
}

float peakDb(const juce::AudioBuffer<float>& buffer, int numChannels)
{
    float peak = 0.0f;
    for (int ch = 0; ch < numChannels; ++ch)
        peak = std::max(peak, buffer.getMagnitude(ch, 0, buffer.getNumSamples()));
    return orvel::meterDb(peak);
}

float largestDifference(const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int numChannels,
                        int from)
{
    float largest = 0.0f;
    for (int ch = 0; ch < numChannels; ++ch)
        for (int i = std::max(from, 0); i < a.getNumSamples(); ++i)
            largest = std::max(largest, std::abs(a.getSample(ch, i) - b.getSample(ch, i)));
    return largest;
}

DelayedStream::DelayedStream(int numChannels, int delaySamples) : ring(numChannels, juce::jmax(delaySamples, 0))
{
    // The cleared ring makes the first delaySamples outputs silent.
    ring.clear();
}

void DelayedStream::push(const juce::AudioBuffer<float>& in, juce::AudioBuffer<float>& out)
{
    const int length = ring.getNumSamples();
    if (length == 0)
    {
        out.makeCopyOf(in, true);
        return;
    }
    // Every channel starts from the same slot; without this reset the second channel would begin
    // where the first one ended.
    const int start = position;
    for (int ch = 0; ch < ring.getNumChannels(); ++ch)
    {
        auto* slots = ring.getWritePointer(ch);
        position = start;
        for (int i = 0; i < in.getNumSamples(); ++i)
        {
            // The old slot is read out before the new sample replaces it. With a delay of 3, a
            // block x0 to x3 gives 0, 0, 0, x0, and the next block starts with x1.
            const float x = in.getSample(ch, i);
            out.setSample(ch, i, slots[position]);
            slots[position] = x;
            position = position + 1 == length ? 0 : position + 1;
        }
    }
}
} // namespace host::validation
