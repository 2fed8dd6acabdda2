#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "ModelFixture.h"
#include "tarvo/Processing.h"

namespace
{
using tarvo::Model;
using tarvo::Params;
using tarvo::test::Stereo;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

Params compressing()
{
    Params p;
    p.threshold = 1.0f;
    p.parallel = 0.7f;
    return p;
}

Model played()
{
    Model m = tarvo::test::preparedModel(compressing());
    Stereo block = tarvo::test::varied(6000, 5);
    tarvo::test::process(m, block);
    return m;
}

struct StateCase
{
    const char* name;
    std::function<float&(Model&)> state;
};

const StateCase kStates[] = {
    { "power1", [](Model& m) -> float& { return m.power1; } },
    { "power2", [](Model& m) -> float& { return m.power2; } },
    { "manState", [](Model& m) -> float& { return m.manState; } },
    { "fixState", [](Model& m) -> float& { return m.fixState; } },
    { "fixManState", [](Model& m) -> float& { return m.fixManState; } },
    { "smoothed", [](Model& m) -> float& { return m.smoothed; } },
    { "reduction", [](Model& m) -> float& { return m.reduction; } },
    { "appliedGain", [](Model& m) -> float& { return m.appliedGain; } },
    { "makeup", [](Model& m) -> float& { return m.makeup; } },
    { "onRamp", [](Model& m) -> float& { return m.onRamp; } },
    { "mix", [](Model& m) -> float& { return m.mix; } },
    { "lowCutL.z1", [](Model& m) -> float& { return m.lowCutL.z1; } },
    { "lowCutL.z2", [](Model& m) -> float& { return m.lowCutL.z2; } },
    { "lowCutR.z1", [](Model& m) -> float& { return m.lowCutR.z1; } },
    { "lowCutR.z2", [](Model& m) -> float& { return m.lowCutR.z2; } },
    { "fir.histL", [](Model& m) -> float& { return m.fir.histL[7]; } },
    { "fir.histR", [](Model& m) -> float& { return m.fir.histR[200]; } },
    { "lookahead.bufL", [](Model& m) -> float& { return m.lookahead.bufL[1]; } },
    { "lookahead.bufR", [](Model& m) -> float& { return m.lookahead.bufR[0]; } },
    { "dryDelay.bufL", [](Model& m) -> float& { return m.dryDelay.bufL[4]; } },
    { "dryDelay.bufR", [](Model& m) -> float& { return m.dryDelay.bufR[2]; } },
};

// Each state that is no longer finite goes back to its value after reset;
// every other bit of the model stays as it was.
TEST(NonFiniteStates, EachBrokenStateTakesItsResetValueAndNothingElseMoves)
{
    const Model before = played();
    Model afterReset = before;
    afterReset.reset();
    for (const StateCase& s : kStates)
        for (const float bad : { kNaN, kInf, -kInf })
        {
            Model m = before;
            Model expected = before;
            Model fresh = afterReset;
            s.state(expected) = s.state(fresh);
            s.state(m) = bad;
            tarvo::detail::resetNonFiniteStates(m);
            EXPECT_EQ(tarvo::test::allBits(m), tarvo::test::allBits(expected)) << s.name << " at " << bad;
        }

    Model untouched = before;
    tarvo::detail::resetNonFiniteStates(untouched);
    EXPECT_EQ(tarvo::test::allBits(untouched), tarvo::test::allBits(before));
}

// A glitch of ten bad frames 21 ms in: within its block the output may be
// lost, but from the next block on the compressor works again and soon
// reduces as much as a twin that never saw the glitch.
TEST(NonFiniteStates, CompressionResumesAfterBadInput)
{
    constexpr int kBlock = 512;
    constexpr int kGlitchAt = 1008;
    const int total = 3 * static_cast<int>(tarvo::test::kRate);
    struct Case
    {
        const char* name;
        float bad;
        bool sideChain;
    };
    for (const Case c : { Case { "NaN", kNaN, false }, Case { "+inf", kInf, false }, Case { "-inf", -kInf, false },
                          Case { "NaN in the side-chain", kNaN, true } })
    {
        Params p = compressing();
        p.sidechainExt = c.sideChain;
        Model inOrder = tarvo::test::preparedModel(p);
        Model chunked = inOrder;
        Model twin = inOrder;
        const Stereo clean = tarvo::test::sine(0.5f, 200.0f, total);
        Stereo glitched = clean;
        Stereo key = clean;
        Stereo& target = c.sideChain ? key : glitched;
        for (int i = kGlitchAt; i < kGlitchAt + 10; ++i)
            target.left[static_cast<std::size_t>(i)] = target.right[static_cast<std::size_t>(i)] = c.bad;
        Stereo outInOrder = glitched;
        Stereo outChunked = glitched;
        Stereo outTwin = clean;

        for (int at = 0; at < total; at += kBlock)
        {
            const auto i = static_cast<std::size_t>(at);
            const int n = std::min(kBlock, total - at);
            const float* scL = key.left.data() + i;
            const float* scR = key.right.data() + i;
            tarvo::detail::processInOrder(inOrder, &outInOrder.left[i], &outInOrder.right[i], scL, scR, n);
            tarvo::detail::processChunked(chunked, &outChunked.left[i], &outChunked.right[i], scL, scR, n,
                                          tarvo::detail::widestKernels());
            twin.process(&outTwin.left[i], &outTwin.right[i], clean.left.data() + i, clean.right.data() + i, n);
            ASSERT_EQ(tarvo::test::stateBits(chunked), tarvo::test::stateBits(inOrder)) << c.name << " at " << at;
            if (at > kGlitchAt)
            {
                ASSERT_TRUE(std::isfinite(inOrder.reduction)) << c.name << " at " << at;
            }
        }
        const auto bytes = outInOrder.left.size() * sizeof(float);
        EXPECT_EQ(std::memcmp(outChunked.left.data(), outInOrder.left.data(), bytes), 0) << c.name;
        EXPECT_EQ(std::memcmp(outChunked.right.data(), outInOrder.right.data(), bytes), 0) << c.name;

        const auto firstClean = static_cast<std::size_t>((kGlitchAt / kBlock + 1) * kBlock);
        for (std::size_t i = firstClean; i < outInOrder.left.size(); ++i)
            ASSERT_TRUE(std::isfinite(outInOrder.left[i]) && std::isfinite(outInOrder.right[i])) << c.name << " " << i;
        const float reductionDb = 20.0f * std::log10(1.0f + inOrder.reduction);
        const float twinDb = 20.0f * std::log10(1.0f + twin.reduction);
        EXPECT_GT(twinDb, 20.0f) << c.name;
        EXPECT_NEAR(reductionDb, twinDb, 0.1f) << c.name;
    }
}
} // namespace
