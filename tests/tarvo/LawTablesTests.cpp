#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "tarvo/LawTables.h"

namespace
{
using tarvo::Point;

// The law as written: the first point from the second on whose x is at
// least v, then y[i-1] + (v - x[i-1]) / (x[i] - x[i-1]) * (y[i] - y[i-1]).
template <std::size_t N>
float lawAsWritten(const Point (&table)[N], float v)
{
    std::size_t i = 1;
    while (i < N - 1 && table[i].x < v)
        ++i;
    return table[i - 1].y + (v - table[i - 1].x) / (table[i].x - table[i - 1].x) * (table[i].y - table[i - 1].y);
}

template <std::size_t N>
void expectLookupIsTheLaw(const Point (&table)[N], const char* name)
{
    const float first = table[0].x;
    const float last = table[N - 1].x;
    int mismatches = 0;
    for (int step = 1; step < 20000; ++step)
    {
        const float v = first + (last - first) * static_cast<float>(step) / 20000.0f;
        const float a = tarvo::lookup(table, v);
        const float b = lawAsWritten(table, v);
        if (std::memcmp(&a, &b, sizeof a) != 0)
            ++mismatches;
    }
    for (std::size_t i = 1; i < N; ++i)
        if (tarvo::lookup(table, table[i].x) != lawAsWritten(table, table[i].x))
            ++mismatches;
    EXPECT_EQ(mismatches, 0) << name;
}

TEST(LawTables, LookupGivesTheLawsOwnArithmeticBitForBit)
{
    expectLookupIsTheLaw(tarvo::kGainLaw, "gain");
    expectLookupIsTheLaw(tarvo::kThresholdDbfsFF, "threshold");
    expectLookupIsTheLaw(tarvo::kSlopeFF, "slope");
}

TEST(LawTables, GainLawHasAPointPerHundredth)
{
    ASSERT_EQ(std::size(tarvo::kGainLaw), 101u);
    for (std::size_t i = 0; i < 101; ++i)
        EXPECT_EQ(tarvo::kGainLaw[i].x, static_cast<float>(i) / 100.0f) << i;
    EXPECT_EQ(tarvo::kGainLaw[0].y, -68.93f);
    EXPECT_EQ(tarvo::kGainLaw[11].y, -33.29f);
    EXPECT_EQ(tarvo::kGainLaw[50].y, 8.52f);
    EXPECT_EQ(tarvo::kGainLaw[89].y, 27.68f);
    EXPECT_EQ(tarvo::kGainLaw[100].y, 27.87f);
}

TEST(LawTables, LookupsGiveTheCalibratedFigures)
{
    struct Case
    {
        const char* name;
        float value;
        float expected;
        float tolerance;
    };
    const Case cases[] = {
        { "gain 0.33", tarvo::lookup(tarvo::kGainLaw, 0.33f), -0.01f, 1e-6f },
        { "gain 0.105, mid-point", tarvo::lookup(tarvo::kGainLaw, 0.105f), (-68.93f - 33.29f) / 2.0f, 1e-3f },
        { "threshold 0.011", tarvo::lookup(tarvo::kThresholdDbfsFF, 0.011f), -8.7095f, 1e-4f },
        { "threshold 0.5", tarvo::lookup(tarvo::kThresholdDbfsFF, 0.5f), -31.987f, 1e-3f },
        { "slope 0.25", tarvo::lookup(tarvo::kSlopeFF, 0.25f), 0.663f, 1e-7f },
        { "slope 0.6", tarvo::lookup(tarvo::kSlopeFF, 0.6f), 0.739f + 0.4f * (0.8f - 0.739f), 1e-6f },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.name;
}
} // namespace
