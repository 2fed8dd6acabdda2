#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ModelFixture.h"

namespace
{
struct RateCase
{
    double rate;
    std::int32_t length;
    std::int32_t latency;
};

const RateCase kRates[] = {
    { 22050.0, 1, 3 },  { 32000.0, 2, 4 },  { 44100.0, 3, 5 },    { 48000.0, 3, 5 },
    { 88200.0, 6, 8 },  { 96000.0, 6, 8 },  { 176400.0, 11, 13 }, { 192000.0, 12, 14 },
};

TEST(LookaheadDelay, LengthAndLatencyAtEveryRate)
{
    for (const RateCase& c : kRates)
    {
        const tarvo::Model m = tarvo::test::preparedModel({}, c.rate);
        EXPECT_EQ(m.lookahead.length, c.length) << c.rate;
        EXPECT_EQ(m.latencySamples(), c.latency) << c.rate;
        EXPECT_EQ(m.lookahead.bufL.size(), static_cast<std::size_t>(c.length + 1)) << c.rate;
        EXPECT_EQ(m.lookahead.bufR.size(), static_cast<std::size_t>(c.length + 1)) << c.rate;
        EXPECT_EQ(m.lookahead.index, 0);
    }
}

TEST(LookaheadDelay, NoTimeMeansNoDelay)
{
    tarvo::LookaheadDelay d;
    for (float ms : { 0.0f, -1.0f })
    {
        d.prepare(ms, 48000.0);
        EXPECT_EQ(d.length, 0);
        EXPECT_EQ(d.bufL.size(), 1u);
        float l = 0.5f, r = -0.25f;
        d.delay(l, r);
        EXPECT_EQ(l, 0.5f);
        EXPECT_EQ(r, -0.25f);
    }
}

TEST(LookaheadDelay, DelaysByExactlyItsLength)
{
    tarvo::LookaheadDelay d;
    d.prepare(0.1f, 30000.0);  // 3 samples
    ASSERT_EQ(d.length, 3);
    for (int i = 0; i < 20; ++i)
    {
        float l = static_cast<float>(i + 1);
        float r = -static_cast<float>(i + 1);
        d.delay(l, r);
        const float expected = i < 3 ? 0.0f : static_cast<float>(i - 2);
        EXPECT_EQ(l, expected) << i;
        EXPECT_EQ(r, -expected) << i;
    }
    EXPECT_EQ(d.bufL[3], 0.0f);  // the spare slot stays unused
}

// Blocks shorter and longer than the delay, from every ring position: the
// outputs and the ring end as the step-by-step delay leaves them.
TEST(LookaheadDelay, BlocksGiveWhatStepsGive)
{
    for (std::int32_t length : { 0, 1, 3, 5, 12 })
        for (int block : { 1, 2, 3, 4, 7, 13, 40 })
        {
            tarvo::LookaheadDelay steps;
            steps.resize(length);
            tarvo::LookaheadDelay blocks = steps;
            float next = 1.0f;
            for (int round = 0; round < 6; ++round)
            {
                std::vector<float> inL(static_cast<std::size_t>(block)), inR(inL.size());
                for (std::size_t i = 0; i < inL.size(); ++i, next += 1.0f)
                {
                    inL[i] = next;
                    inR[i] = -next;
                }
                std::vector<float> outL(inL.size()), outR(inL.size());
                blocks.delayBlock(inL.data(), inR.data(), outL.data(), outR.data(), block);
                for (std::size_t i = 0; i < inL.size(); ++i)
                {
                    steps.delay(inL[i], inR[i]);
                    ASSERT_EQ(outL[i], inL[i]) << length << " " << block << " " << round << " " << i;
                    ASSERT_EQ(outR[i], inR[i]) << length << " " << block << " " << round << " " << i;
                }
                ASSERT_EQ(blocks.bufL, steps.bufL) << length << " " << block << " " << round;
                ASSERT_EQ(blocks.bufR, steps.bufR) << length << " " << block << " " << round;
                ASSERT_EQ(blocks.index, steps.index) << length << " " << block << " " << round;
            }
        }
}
} // namespace
