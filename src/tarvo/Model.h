#pragma once

#include <cstdint>

// Placeholder until the compressor model lands.
namespace tarvo
{
struct Params
{
    float gain = 0.33f;
    float ratio = 0.5f;
    float threshold = 0.0f;
    float attack = 0.5f;
    float release = 0.5f;
    std::int32_t arMode = 2;
    std::int32_t lowCut = 0;
    float parallel = 1.0f;
    bool sidechainExt = false;
    bool active = true;
};

struct Model
{
    double sampleRate = 48000.0;
    Params params;
    float reduction = 0.0f;
};
} // namespace tarvo
