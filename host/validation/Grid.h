#pragma once

#include <juce_core/juce_core.h>

namespace host::validation
{
// The rates and block sizes a host plays at, and the main layouts it offers.
inline constexpr double kRates[] = { 44100.0, 48000.0, 96000.0 };
inline constexpr int kBlockSizes[] = { 64, 128, 256, 512, 1024 };
inline constexpr int kLargestBlock = 1024;
inline constexpr int kMainChannels[] = { 2, 1 };

inline juce::String layoutName(int mainChannels)
{
    return mainChannels == 1 ? "mono" : "stereo";
}

inline juce::String gridText()
{
    return "44100..96000 Hz, blocks 64..1024";
}
} // namespace host::validation
