#include "ModelFixture.h"

#include <cmath>
#include <cstring>

namespace tarvo::test
{
Model preparedModel(const Params& params, double sampleRate)
{
    Model m;
    m.params = params;
    m.prepare(sampleRate);
    return m;
}

namespace
{
void add(std::vector<std::uint32_t>& bits, float v)
{
    std::uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    bits.push_back(u);
}

void add(std::vector<std::uint32_t>& bits, const std::vector<float>& values)
{
    bits.push_back(static_cast<std::uint32_t>(values.size()));
    for (float v : values)
        add(bits, v);
}

void add(std::vector<std::uint32_t>& bits, std::int32_t v)
{
    bits.push_back(static_cast<std::uint32_t>(v));
}

void addCoefficients(std::vector<std::uint32_t>& bits, const Biquad& b)
{
    for (float v : { b.b0, b.b1, b.b2, b.a1, b.a2 })
        add(bits, v);
    bits.push_back(b.on ? 1u : 0u);
}
} // namespace

std::vector<std::uint32_t> stateBits(const Model& m)
{
    std::vector<std::uint32_t> bits;
    for (float v : { m.lowCutL.z1, m.lowCutL.z2, m.lowCutR.z1, m.lowCutR.z2, m.makeup, m.onRamp, m.mix, m.power1,
                     m.power2, m.manState, m.fixState, m.fixManState, m.smoothed, m.reduction, m.appliedGain })
        add(bits, v);
    add(bits, m.fir.histL);
    add(bits, m.fir.histR);
    add(bits, m.fir.pos);
    add(bits, m.lookahead.bufL);
    add(bits, m.lookahead.bufR);
    add(bits, m.lookahead.index);
    add(bits, m.dryDelay.bufL);
    add(bits, m.dryDelay.bufR);
    add(bits, m.dryDelay.index);
    return bits;
}

std::vector<std::uint32_t> allBits(const Model& m)
{
    std::vector<std::uint32_t> bits = stateBits(m);
    for (float v : { m.thresholdDb, m.slope, m.maxReduction, m.knee, m.ceilingKnee, m.slopeScale, m.manAttackCoef,
                     m.releasePerSample, m.releaseBias, m.releaseStep, m.manTargetFactor, m.fixManTargetFactor,
                     m.fixAttackCoef, m.fixReleaseFactor, m.fixManAttackCoef, m.smoothCoef, m.detectorCoef,
                     m.makeupTarget, m.coef8ms, m.coef10ms, m.levelCoef })
        add(bits, v);
    addCoefficients(bits, m.lowCutL);
    addCoefficients(bits, m.lowCutR);
    bits.push_back(m.lowCutOn ? 1u : 0u);
    add(bits, m.fir.taps);
    add(bits, m.fir.peakIndex);
    bits.push_back(m.fir.on ? 1u : 0u);
    add(bits, m.lookahead.length);
    add(bits, m.dryDelay.length);
    const Params& p = m.params;
    for (float v : { p.gain, p.ratio, p.threshold, p.attack, p.release, p.parallel })
        add(bits, v);
    add(bits, p.arMode);
    add(bits, p.lowCut);
    bits.push_back((p.sidechainExt ? 1u : 0u) | (p.active ? 2u : 0u));
    std::uint64_t rate = 0;
    std::memcpy(&rate, &m.sampleRate, sizeof rate);
    bits.push_back(static_cast<std::uint32_t>(rate));
    bits.push_back(static_cast<std::uint32_t>(rate >> 32));
    return bits;
}

Stereo constant(float value, int numSamples)
{
    const auto n = static_cast<std::size_t>(numSamples);
    return { std::vector<float>(n, value), std::vector<float>(n, value) };
}

Stereo sine(float peak, float hz, int numSamples, double sampleRate)
{
    Stereo s = constant(0.0f, numSamples);
    for (std::size_t i = 0; i < s.left.size(); ++i)
    {
        const double phase = 6.283185307179586 * hz * static_cast<double>(i) / sampleRate;
        s.left[i] = s.right[i] = peak * static_cast<float>(std::sin(phase));
    }
    return s;
}

Stereo varied(int numSamples, std::uint32_t seed)
{
    Stereo s = constant(0.0f, numSamples);
    std::uint32_t state = seed;
    const auto noise = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    };
    // Segments of 40 to 1200 samples, each at its own level and kind.
    std::size_t i = 0;
    while (i < s.left.size())
    {
        const auto length = static_cast<std::size_t>(40 + (state >> 12) % 1160);
        const float levelDb = -140.0f + 146.0f * (noise() * 0.5f + 0.5f);
        const float amplitude = std::pow(10.0f, levelDb / 20.0f);
        const auto kind = (state >> 20) % 4;
        const float hz = 50.0f + 5000.0f * (noise() * 0.5f + 0.5f);
        for (std::size_t j = 0; j < length && i < s.left.size(); ++j, ++i)
        {
            const float t = static_cast<float>(j) / 48000.0f;
            switch (kind)
            {
            case 0: s.left[i] = s.right[i] = 0.0f; break;
            case 1:
                s.left[i] = amplitude * std::sin(6.2831853f * hz * t);
                s.right[i] = 0.5f * amplitude * std::sin(6.2831853f * 1.5f * hz * t);
                break;
            case 2:
                s.left[i] = amplitude * noise();
                s.right[i] = amplitude * noise();
                break;
            default: s.left[i] = s.right[i] = amplitude; break;
            }
        }
    }
    return s;
}

Stereo programme(int numSamples, std::uint32_t seed)
{
    Stereo s = constant(0.0f, numSamples);
    std::uint32_t state = seed;
    for (std::size_t i = 0; i < s.left.size(); ++i)
    {
        const double t = static_cast<double>(i) / kRate;
        const double swell = std::pow(10.0, (-16.0 + 10.0 * std::sin(6.283185307179586 * 0.7 * t)) / 20.0);
        const double tones = 0.6 * std::sin(6.283185307179586 * 98.0 * t) + 0.3 * std::sin(6.283185307179586 * 1500.0 * t);
        state = state * 1664525u + 1013904223u;
        const double hiss = 0.1 * (static_cast<double>(state >> 8) / 8388608.0 - 1.0);
        s.left[i] = static_cast<float>(swell * (tones + hiss));
        s.right[i] = static_cast<float>(swell * (0.7 * tones - hiss));
    }
    return s;
}

void process(Model& m, Stereo& block)
{
    m.process(block.left.data(), block.right.data(), nullptr, nullptr, block.size());
}
} // namespace tarvo::test
