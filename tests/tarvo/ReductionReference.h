#pragma once

#include <vector>

namespace tarvo::test
{
// The gain reduction the compressor should apply, worked out afresh in double
// precision from the written calibration and laws, for knob settings that sit
// on points of the law tables: threshold knob 0.53 (-34.1 dB), ratio knob 0.5
// (slope 0.739, slope scale 1.3), attack and release knobs 0.5 (157.5 ms,
// 17.09 per second). It shares no code with the model.
struct ReductionReference
{
    int mode;  // 0 Fix, 1 Fix/Man, 2 Man
    double sampleRate;

    // The reduction in dB after each sample of a mono detector signal.
    std::vector<double> run(const std::vector<float>& detector) const;
};
} // namespace tarvo::test
