/*
 * Counts heap allocations around the model's setParams and process calls. The first test shows
 * that the counter does register allocations, without which the zero expected by the second would
 * prove nothing.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "host/AllocationCounter.h"

namespace
{
TEST(Allocation, TheCounterSeesAllocations)
{
    const host::AllocationCounter counter;
    auto* p = new std::vector<float>(16);
    delete p;
    // At least two: the vector object and its buffer of 16 floats.
    EXPECT_GE(counter.count(), 2u);
}

TEST(Allocation, SetParamsAndProcessAllocateNothing)
{
    tarvo::Model m = tarvo::test::preparedModel();
    tarvo::test::Stereo main = tarvo::test::varied(8192, 1);
    const tarvo::test::Stereo side = tarvo::test::varied(8192, 2);
    std::vector<tarvo::Params> settings(6);
    for (std::size_t i = 0; i < settings.size(); ++i)
    {
        settings[i].arMode = static_cast<std::int32_t>(i % 3);
        settings[i].threshold = 0.6f;
        settings[i].lowCut = static_cast<std::int32_t>(i % 3);
        settings[i].sidechainExt = i >= 3;
        settings[i].active = i != 4;
    }

    // Created after the model, buffers and settings, whose own allocations must not count.
    const host::AllocationCounter counter;
    // The longest block, 8192, is the full length of the buffers, so a longer one would need
    // larger buffers.
    for (const tarvo::Params& p : settings)
        for (int n : { 1, 64, 200, 512, 8192 })
        {
            m.setParams(p, false);
            m.process(main.left.data(), main.right.data(), side.left.data(), side.right.data(), n);
            m.setParams(p, true);
            m.process(main.left.data(), main.right.data(), nullptr, nullptr, n);
        }
    EXPECT_EQ(counter.count(), 0u);
}
} // namespace
