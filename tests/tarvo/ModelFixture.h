#pragma once

#include <cstdint>
#include <vector>

#include "tarvo/Model.h"

namespace tarvo::test
{
constexpr double kRate = 48000.0;

// A model readied the way the processor's prepare step readies it.
Model preparedModel(const Params& params = {}, double sampleRate = kRate);

// Bit patterns, so that comparisons are exact: the running states only, or
// everything the model holds.
std::vector<std::uint32_t> stateBits(const Model& m);
std::vector<std::uint32_t> allBits(const Model& m);

struct Stereo
{
    std::vector<float> left;
    std::vector<float> right;

    int size() const { return static_cast<int>(left.size()); }
};

Stereo constant(float value, int numSamples);
Stereo sine(float peak, float hz, int numSamples, double sampleRate = kRate);
// Tone bursts, noise and silence over levels from -140 to +6 dBFS, different on each side.
Stereo varied(int numSamples, std::uint32_t seed);

// Music-like material: two tones and a little noise under a slow swell from
// -26 to -6 dBFS, the right side a little different from the left.
Stereo programme(int numSamples, std::uint32_t seed);

void process(Model& m, Stereo& block);
} // namespace tarvo::test
