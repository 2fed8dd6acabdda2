/*
 * Runs the chunked processing loop and the in-order loop on identical models and input, and
 * demands the same output and state bits after each block. A scenario supplies two knob sets, the
 * side-chain wiring and a hook that alters the prepared model before it is copied. The main test
 * walks the scenarios once per kernel, so a failure names the kernel, the scenario and the block.
 * Both loops work in place and carry state from one block to the next, so their input is copied
 * beforehand and the blocks run in order. A last test ties Model::process to the chunked loop with
 * the widest kernels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

#include "KernelCases.h"
#include "ModelFixture.h"
#include "tarvo/Processing.h"

namespace
{
using tarvo::Model;
using tarvo::Params;
enum class SideChain
{
    internal,
    stereo,
    mono,
    missing
};

struct Scenario
{
    const char* name;
    Params first;
    Params second;  // alternates with the first between blocks
    SideChain sideChain;
    std::function<void(Model&)> setUp;
};

// Starts from default knobs, so a change lists just what differs. A change that assigns
// kCompressing first starts from that set instead, and has to do so before its other assignments
// or they are overwritten.
Params with(std::function<void(Params&)> change)
{
    Params p;
    change(p);
    return p;
}

const Params kCompressing = with([](Params& p) {
    p.threshold = 0.6f;
    p.ratio = 0.7f;
});

std::vector<Scenario> scenarios()
{
    // A do-nothing hook rather than an empty std::function: the test calls setUp without checking
    // it, and an empty one would throw.
    const auto none = [](Model&) {};
    return {
        { "default knobs", Params {}, kCompressing, SideChain::internal, none },
        { "Man, compressing", kCompressing, with([](Params& p) {
              p = kCompressing;
              p.attack = 0.1f;
              p.release = 0.95f;
          }),
          SideChain::internal, none },
        { "Fix", with([](Params& p) {
              p.arMode = 0;
              p.threshold = 0.4f;
          }),
          with([](Params& p) {
              p.arMode = 0;
              p.threshold = 0.85f;
              p.ratio = 0.1f;
          }),
          SideChain::internal, none },
        { "Fix/Man", with([](Params& p) {
              p.arMode = 1;
              p.threshold = 0.5f;
          }),
          with([](Params& p) {
              p.arMode = 1;
              p.threshold = 0.3f;
              p.attack = 0.8f;
              p.release = 0.2f;
          }),
          SideChain::internal, none },
        { "Man and Fix alternating", kCompressing, with([](Params& p) {
              p = kCompressing;
              p.arMode = 0;
          }),
          SideChain::internal, none },
        { "Fix/Man and Man alternating", with([](Params& p) {
              p = kCompressing;
              p.arMode = 1;
          }),
          kCompressing, SideChain::internal, none },
        { "knee region", with([](Params& p) { p.threshold = 0.2f; }), with([](Params& p) {
              p.threshold = 0.33f;
              p.arMode = 1;
          }),
          SideChain::internal, none },
        { "low cut on a stereo side-chain", with([](Params& p) {
              p = kCompressing;
              p.sidechainExt = true;
              p.lowCut = 1;
          }),
          with([](Params& p) {
              p = kCompressing;
              p.sidechainExt = true;
              p.lowCut = 2;
              p.arMode = 0;
          }),
          SideChain::stereo, none },
        { "mono side-chain", with([](Params& p) {
              p = kCompressing;
              p.sidechainExt = true;
          }),
          with([](Params& p) {
              p = kCompressing;
              p.lowCut = 2;
          }),
          SideChain::mono, none },
        { "missing side-chain", with([](Params& p) {
              p = kCompressing;
              p.sidechainExt = true;
          }),
          kCompressing, SideChain::missing, none },
        { "bypass and parallel", with([](Params& p) {
              p = kCompressing;
              p.active = false;
              p.parallel = 0.3f;
          }),
          with([](Params& p) {
              p = kCompressing;
              p.gain = 0.95f;
              p.parallel = 0.8f;
          }),
          SideChain::internal, none },
        { "filter off", kCompressing, Params {}, SideChain::internal, [](Model& m) { m.fir.on = false; } },
        { "no look-ahead", kCompressing, Params {}, SideChain::internal,
          [](Model& m) {
              // The hook runs after preparedModel has set the model up, so it changes the
              // look-ahead and then resets. Both happen before the copy is taken, which gives the
              // two loops the same start.
              m.lookahead.prepare(0.0f, m.sampleRate);
              m.reset();
          } },
        { "filter too long for blocks", kCompressing, Params {}, SideChain::internal,
          [](Model& m) {
              m.fir.design(0.405, 0.01, 100.0);
              m.reset();
          } },
        { "never prepared", kCompressing, Params {}, SideChain::internal,
          [](Model& m) {
              // Discards the prepared model altogether: the loops then run on one that has had
              // setParams but no prepare.
              m = Model {};
              m.setParams(kCompressing, true);
          } },
        { "hard knee and ceiling", kCompressing, with([](Params& p) { p.threshold = 0.3f; }), SideChain::internal,
          [](Model& m) {
              m.cal.kneeDb = 0.0f;
              m.cal.ceilingKneeDb = 0.0f;
          } },
        { "knee too wide for a quiet level", kCompressing, with([](Params& p) { p.threshold = 0.3f; }),
          SideChain::internal, [](Model& m) { m.cal.kneeDb = 6.0f; } },
        { "modes out of range", with([](Params& p) {
              p = kCompressing;
              // The other scenarios use modes 0 to 2. Values above and below that range must still
              // lead both loops to the same bits.
              p.arMode = 7;
          }),
          with([](Params& p) {
              p = kCompressing;
              p.arMode = -2;
          }),
          SideChain::internal, none },
    };
}


// Compares bytes, not values: 0.0f and -0.0f differ here although == calls them equal, and a NaN
// matches itself when its bits agree. The size test comes first, so memcmp cannot read past the
// shorter vector.
bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

class ProcessChunked : public testing::TestWithParam<tarvo::test::PathKernelCase>
{
};

// Blocks of many sizes, across chunk edges, with the knobs changing between
// blocks: every output sample and every state must carry the bits of the
// sample-by-sample loop.
TEST_P(ProcessChunked, MatchesTheInOrderLoopBitForBit)
{
    // GTEST_SKIP returns from the test body, so a kernel this CPU cannot execute is not called.
    if (!GetParam().runsHere)
        GTEST_SKIP() << "this CPU lacks " << GetParam().name;
    const int blockSizes[] = { 1, 7, 128, 129, 300, 2048, 64, 1000, 5, 4096, 255, 3 };
    for (const Scenario& s : scenarios())
    {
        Model reference = tarvo::test::preparedModel(s.first);
        s.setUp(reference);
        // Copied after the hook has run, so both models hold the altered calibration, filter or
        // delay.
        Model chunked = reference;

        const tarvo::test::Stereo main = tarvo::test::varied(30000, 21);
        const tarvo::test::Stereo side = tarvo::test::varied(30000, 22);
        int at = 0;
        for (int b = 0; at < main.size(); ++b)
        {
            // One pass over the twelve sizes covers 8036 samples. Three passes reach 24108, and in
            // the fourth the 4096 block is cut to the 2210 samples that are left.
            const int n = std::min(blockSizes[static_cast<std::size_t>(b) % std::size(blockSizes)], main.size() - at);
            const auto from = static_cast<std::size_t>(at);
            // The missing case passes two null pointers, mono passes the same pointer twice,
            // stereo passes two channels, and internal passes a left channel with a null right
            // one.
            const float* scLeft = s.sideChain == SideChain::missing ? nullptr : side.left.data() + from;
            const float* scRight = s.sideChain == SideChain::stereo ? side.right.data() + from
                                   : s.sideChain == SideChain::mono ? scLeft
                                                                    : nullptr;
            const Params& p = b % 2 == 0 ? s.first : s.second;
            // No snap, so a knob change starts glides that run on through the following blocks,
            // and the loops must agree in the middle of them.
            reference.setParams(p, false);
            chunked.setParams(p, false);

            std::vector<float> refL(main.left.begin() + at, main.left.begin() + at + n);
            std::vector<float> refR(main.right.begin() + at, main.right.begin() + at + n);
            // Taken before the in-order loop runs, because that loop overwrites refL and refR with
            // its output.
            std::vector<float> outL = refL, outR = refR;
            tarvo::detail::processInOrder(reference, refL.data(), refR.data(), scLeft, scRight, n);
            tarvo::detail::processChunked(chunked, outL.data(), outR.data(), scLeft, scRight, n, GetParam().kernel);

            ASSERT_TRUE(sameBits(outL, refL)) << s.name << ", block " << b;
            ASSERT_TRUE(sameBits(outR, refR)) << s.name << ", block " << b;
            // A state that drifts may not be heard until later, so comparing states here pins the
            // fault to the block where it arose.
            ASSERT_EQ(tarvo::test::stateBits(chunked), tarvo::test::stateBits(reference)) << s.name << ", block " << b;
            at += n;
        }
        // Guards against an empty pass: if no path had built up any reduction, the bit comparisons
        // would have exercised little of the gain computer.
        EXPECT_GT(reference.fixState + reference.manState + reference.fixManState, 0.0f) << s.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, ProcessChunked, testing::ValuesIn(tarvo::test::pathKernels()),
                         tarvo::test::kernelName<tarvo::test::PathKernelCase>);

TEST(ProcessChunkedModel, ProcessIsTheChunkedLoopWithTheWidestKernel)
{
    Model a = tarvo::test::preparedModel(kCompressing);
    Model b = a;
    tarvo::test::Stereo x = tarvo::test::varied(5000, 2);
    tarvo::test::Stereo y = x;
    a.process(x.left.data(), x.right.data(), nullptr, nullptr, x.size());
    tarvo::detail::processChunked(b, y.left.data(), y.right.data(), nullptr, nullptr, y.size(),
                                  tarvo::detail::widestKernels());
    EXPECT_TRUE(sameBits(x.left, y.left));
    EXPECT_TRUE(sameBits(x.right, y.right));
}
} // namespace
