#pragma once

namespace tarvo
{
struct Model;
}

namespace tarvo::detail
{
// What one path's target stage needs, fixed for a whole call of process.
struct TargetLaw
{
    float thresholdDb;
    float knee;
    float maxReduction;
    float ceilingKnee;
    float slopeProduct;  // the path's slope with its factor
    float atRest;        // the amount for a reduction of 0 dB
    float quietPower;    // powers up to this certainly give the amount at rest; NaN when none does
};

TargetLaw targetLawOf(const Model& m, float slopeProduct) noexcept;

// The most values one call of a target kernel takes, and the lanes of the
// widest kernel (four vectors of AVX-512): a block holds whole groups of them.
constexpr int kTargetBlock = 128;
constexpr int kTargetLanes = 64;
} // namespace tarvo::detail
