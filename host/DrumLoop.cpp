/*
 * Synthesises a stereo test loop by adding kick, noise and bass voices into one cleared buffer,
 * then scaling the sum to a fixed peak. makeDrumLoop walks a grid of quarter-second steps, eight
 * to a bar, and each helper adds its voice from a start sample and stops at the buffer's end. One
 * Noise runs through the noise hits in call order, so reordering or adding hits changes the
 * samples of those that follow.
 */
#include "DrumLoop.h"

#include <cmath>

namespace host
{
namespace
{
constexpr double twoPi = 6.283185307179586;

// A small deterministic noise source; std::rand differs between platforms.
struct Noise
{
    juce::uint32 state = 0x12345678u;
    float next()
    {
        // Unsigned arithmetic wraps modulo 2^32 by definition, which keeps the sequence the same
        // on each platform.
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly. Dividing by 2^23 and subtracting 1 maps them to -1
        // up to just below 1.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

void addKick(juce::AudioBuffer<float>& out, int start, double rate)
{
    const int length = std::min(static_cast<int>(0.35 * rate), out.getNumSamples() - start);
    double phase = 0.0;
    for (int i = 0; i < length; ++i)
    {
        const double t = i / rate;
        // The pitch falls from 155 Hz towards 45 Hz, so phase is summed sample by sample;
        // multiplying the current frequency by t would bend the sweep.
        phase += twoPi * (45.0 + 110.0 * std::exp(-t * 30.0)) / rate;
        const auto s = static_cast<float>(0.9 * std::exp(-t * 9.0) * std::sin(phase));
        out.addSample(0, start + i, s);
        out.addSample(1, start + i, s);
    }
}

void addNoiseHit(juce::AudioBuffer<float>& out, int start, double rate, Noise& noise, double seconds,
                 double decay, float level, float pan, double toneHz)
{
    const int length = std::min(static_cast<int>(seconds * rate), out.getNumSamples() - start);
    for (int i = 0; i < length; ++i)
    {
        const double t = i / rate;
        const auto envelope = static_cast<float>(std::exp(-t * decay));
        // With toneHz 0 the sine is zero throughout, which leaves plain noise.
        const auto tone = static_cast<float>(0.5 * std::sin(twoPi * toneHz * t));
        const float s = level * envelope * (noise.next() + tone);
        // A pan of 0.1 gives gains of 0.9 left and 1.1 right; -0.4 gives 1.4 and 0.6, leaning
        // left.
        out.addSample(0, start + i, s * (1.0f - pan));
        out.addSample(1, start + i, s * (1.0f + pan));
    }
}

void addBass(juce::AudioBuffer<float>& out, int start, int length, double rate, double hz)
{
    // Shortened before the loop, so that the fade-out below still ends at the buffer's end when
    // the note is cut.
    length = std::min(length, out.getNumSamples() - start);
    for (int i = 0; i < length; ++i)
    {
        const double t = i / rate;
        // Ramps over 5 ms at both ends (0.005 * 200 = 1) to avoid clicks.
        const double fade = std::min(1.0, std::min(t, (length - i) / rate) * 200.0);
        const auto s = static_cast<float>(0.25 * fade * std::sin(twoPi * hz * t));
        out.addSample(0, start + i, s);
        out.addSample(1, start + i, s);
    }
}
} // namespace

juce::AudioBuffer<float> makeDrumLoop(double sampleRate, double seconds)
{
    // A negative duration gives an empty buffer, and the loop below then does not run.
    const int length = std::max(0, static_cast<int>(std::lround(seconds * sampleRate)));
    juce::AudioBuffer<float> out(2, length);
    out.clear();

    Noise noise;
    const double beat = 0.5; // 120 bpm
    const double bassNotes[] = { 55.0, 55.0, 65.41, 49.0 };
    for (int step = 0; step * beat * 0.5 * sampleRate < length; ++step)
    {
        // Computed from the step number rather than summed, so truncation does not build up: at
        // 22050 Hz step 1 starts at 5512 and step 2 at exactly 11025.
        const int at = static_cast<int>(step * beat * 0.5 * sampleRate);
        const int inBar = step % 8;
        if (inBar == 0 || inBar == 5)
            addKick(out, at, sampleRate);
        if (inBar == 2 || inBar == 6)
            addNoiseHit(out, at, sampleRate, noise, 0.25, 18.0, 0.45f, 0.1f, 190.0);
        addNoiseHit(out, at, sampleRate, noise, 0.05, 90.0, inBar % 2 == 0 ? 0.12f : 0.07f, -0.4f, 0.0);
        // Notes last 0.45 s and start 0.5 s apart, leaving a short gap. The pitch changes once a
        // bar and repeats after four: step 16 opens the third bar and takes 65.41 Hz.
        if (inBar % 2 == 0)
            addBass(out, at, static_cast<int>(beat * 0.9 * sampleRate), sampleRate, bassNotes[(step / 8) % 4]);
    }
    // Peaks at -3 dBFS, leaving the make-up gain room before full scale.
    if (const float peak = out.getMagnitude(0, length); peak > 0.0f)
        out.applyGain(0.7071f / peak);
    return out;
}
} // namespace host
