#pragma once

#include "Lookup.h"

namespace tarvo
{
// The panel's nominal markings, in dB; they serve only the parameters' value texts.
inline constexpr Point kGainLabel[] = {
    { 0.01f, -64.0f }, { 0.11f, -46.0f }, { 0.22f, -10.0f }, { 0.33f, 0.0f },
    { 0.53f, 10.0f },  { 0.66f, 20.0f },  { 0.93f, 30.0f },  { 1.0f, 31.0f },
};

inline constexpr Point kThresholdLabel[] = {
    { 0.01f, 2.0f },    { 0.22f, 0.0f },    { 0.33f, -10.0f }, { 0.53f, -20.0f },
    { 0.66f, -30.0f },  { 0.93f, -40.0f },  { 1.0f, -41.0f },
};
} // namespace tarvo
