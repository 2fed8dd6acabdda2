#include "InOrderLoop.h"
#include "LanesPlain.h"
#include "TargetStage.h"

namespace tarvo::detail
{
namespace
{
// The target stage of the chunked path, one lane at a time.
struct LaneTargets
{
    TargetLaw fix;
    TargetLaw main;

    float fixAmount(float power) const noexcept { return targetAmount(plain::Float(power), fix).v; }
    float mainAmount(float power) const noexcept { return targetAmount(plain::Float(power), main).v; }
};
} // namespace

void processInOrder(Model& m, float* left, float* right, const float* scLeft, const float* scRight, int numSamples) noexcept
{
    const LaneTargets targets { targetLawOf(m, m.slope * m.cal.fixSlopeFactor), targetLawOf(m, m.slopeScale * m.slope) };
    processInOrderWith(m, left, right, scLeft, scRight, numSamples, targets);
}
} // namespace tarvo::detail
