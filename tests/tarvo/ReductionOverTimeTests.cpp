#include <gtest/gtest.h>

#include <cmath>

#include "ModelFixture.h"
#include "ReductionReference.h"

namespace
{
// Half a second of a 1 kHz tone at -6 dBFS, then a second and a half of
// silence: the reduction at fixed times into the burst and after it, in each
// mode, against the reference worked out beside this test.
TEST(ReductionOverTime, AToneBurstInEachModeFollowsTheReference)
{
    const double rate = tarvo::test::kRate;
    const int burst = static_cast<int>(rate / 2);
    tarvo::test::Stereo input = tarvo::test::sine(0.5f, 1000.0f, 4 * burst);
    std::fill(input.left.begin() + burst, input.left.end(), 0.0f);
    std::fill(input.right.begin() + burst, input.right.end(), 0.0f);

    const double msInto[] = { 2.0, 10.0, 40.0, 150.0, 499.0 };
    const double msAfter[] = { 1.0, 20.0, 100.0, 400.0, 1400.0 };
    for (const int mode : { 0, 1, 2 })
    {
        tarvo::Params p;
        p.arMode = mode;
        p.threshold = 0.53f;
        p.ratio = 0.5f;
        p.attack = 0.5f;
        p.release = 0.5f;
        tarvo::Model m = tarvo::test::preparedModel(p, rate);
        const auto expected = tarvo::test::ReductionReference { mode, rate }.run(input.left);

        std::vector<double> times;
        for (const double ms : msInto)
            times.push_back(ms);
        for (const double ms : msAfter)
            times.push_back(500.0 + ms);
        int done = 0;
        for (const double ms : times)
        {
            const int at = static_cast<int>(std::lround(ms * 0.001 * rate));
            const auto from = static_cast<std::size_t>(done);
            m.process(&input.left[from], &input.right[from], nullptr, nullptr, at - done);
            done = at;
            const double got = 20.0 * std::log10(1.0 + static_cast<double>(m.reduction));
            const double want = expected[static_cast<std::size_t>(at - 1)];
            EXPECT_NEAR(got, want, 0.02 + 0.002 * want) << "mode " << mode << ", " << ms << " ms";
        }
    }
}
} // namespace
