#pragma once

#include <cstdint>

namespace tarvo
{
// The knob values handed to the model once per block: raw parameter values,
// choices as their indices.
struct Params
{
    float gain = 0.33f;
    float ratio = 0.5f;
    float threshold = 0.0f;
    float attack = 0.5f;
    float release = 0.5f;
    std::int32_t arMode = 2;  // 0 "Fix", 1 "Fix/Man", 2 "Man"
    std::int32_t lowCut = 0;  // 0 "Off", 1 "80 Hz", 2 "220 Hz"
    float parallel = 1.0f;
    bool sidechainExt = false;
    bool active = true;
};
} // namespace tarvo
