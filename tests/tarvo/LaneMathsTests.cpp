#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "LaneMathsEvaluate.h"
#include "tarvo/LanesPlain.h"
#include "tarvo/LanesSse2.h"
#include "tarvo/TargetKernels.h"

namespace tarvo::test
{
void evaluatePlain(MathFunction function, const float* in, float* out, int count)
{
    evaluateOver<detail::plain::Float>(function, in, out, count);
}

#if TARVO_X86_64
void evaluateSse2(MathFunction function, const float* in, float* out, int count)
{
    evaluateOver<detail::sse2::Float>(function, in, out, count);
}
#endif
} // namespace tarvo::test

namespace
{
using tarvo::test::MathFunction;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Floats in the order of their values, as consecutive integers: the distance
// of two results in this order is their distance in ulp.
std::int64_t orderOf(float f)
{
    std::int32_t i = 0;
    std::memcpy(&i, &f, sizeof i);
    return i < 0 ? -static_cast<std::int64_t>(i & 0x7fffffff) : i;
}

float floatOfOrder(std::int64_t k)
{
    const auto bits = static_cast<std::uint32_t>(k < 0 ? (-k) | 0x80000000 : k);
    float f = 0.0f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

struct Range
{
    const char* what;
    float from;
    float to;
};

struct FunctionCase
{
    const char* name;
    MathFunction function;
    double (*exact)(double);
    std::vector<Range> ranges;
};

std::vector<FunctionCase> functionCases()
{
    const float logFloor = 1e-12f;
    return {
        { "log10", MathFunction::log10, [](double x) { return std::log10(x); },
          { { "the detector's levels, from the floor up", logFloor, FLT_MAX },
            { "near 1", 0.5f, 2.0f },
            { "under the floor, subnormals included", 0.0f, logFloor } } },
        { "log10 of normal floats, as the model takes it", MathFunction::log10OfNormal,
          [](double x) { return std::log10(x); },
          { { "the detector's levels, from the floor up", logFloor, FLT_MAX }, { "near 1", 0.5f, 2.0f } } },
        { "exp", MathFunction::exp, [](double x) { return std::exp(x); },
          { { "the soft knee and ceiling", -20.0f, 20.0f },
            { "every finite normal result", -87.33f, 88.72f },
            { "subnormal arguments", -FLT_MIN, FLT_MIN } } },
        { "log1p", MathFunction::log1p, [](double x) { return std::log1p(x); },
          { { "exp of the soft range", 2.0e-9f, 4.9e8f },
            { "everything from 0 up", 0.0f, FLT_MAX },
            { "the negative side", -0.99999994f, 0.0f } } },
        { "log1p from 0 up, as the model takes it", MathFunction::log1pOfPositive,
          [](double x) { return std::log1p(x); },
          { { "exp of the soft range", 2.0e-9f, 4.9e8f }, { "everything from 0 up", 0.0f, FLT_MAX } } },
        { "exp10", MathFunction::exp10, [](double x) { return std::pow(10.0, x); },
          { { "a twentieth of the reductions in dB", -2.0f, 2.0f },
            { "every finite normal result", -37.92f, 38.53f },
            { "subnormal arguments", -FLT_MIN, FLT_MIN } } },
    };
}

// About this many points per range, evenly spread over the floats in it,
// its two ends included.
constexpr std::int64_t kPointsPerRange = 1 << 19;

std::vector<float> sweep(const Range& r)
{
    const std::int64_t from = orderOf(r.from);
    const std::int64_t to = orderOf(r.to);
    const std::int64_t step = std::max<std::int64_t>(1, (to - from) / kPointsPerRange);
    std::vector<float> xs;
    for (std::int64_t k = from; k < to; k += step)
        xs.push_back(floatOfOrder(k));
    xs.push_back(r.to);
    while (xs.size() % tarvo::detail::kTargetLanes != 0)
        xs.push_back(r.to);
    return xs;
}

std::vector<float> run(tarvo::test::Evaluator evaluator, MathFunction f, const std::vector<float>& xs)
{
    std::vector<float> ys(xs.size());
    evaluator(f, xs.data(), ys.data(), static_cast<int>(xs.size()));
    return ys;
}

struct VectorLanes
{
    const char* name;
    tarvo::test::Evaluator evaluator;
    bool runsHere;
};

std::vector<VectorLanes> vectorLanes()
{
#if TARVO_X86_64
    return { { "SSE2", tarvo::test::evaluateSse2, true },
             { "AVX2", tarvo::test::evaluateAvx2, tarvo::detail::cpuHasAvx2() },
             { "AVX-512", tarvo::test::evaluateAvx512, tarvo::detail::cpuHasAvx512() } };
#else
    return {};
#endif
}

// Within 2 ulp of the correctly rounded result, which the double result
// rounded to float gives, and the same bits on every lane width.
TEST(LaneMaths, WithinTwoUlpOfTheCorrectlyRoundedResultOnEveryLaneWidth)
{
    for (const FunctionCase& c : functionCases())
        for (const Range& r : c.ranges)
        {
            const std::vector<float> xs = sweep(r);
            const std::vector<float> plain = run(tarvo::test::evaluatePlain, c.function, xs);
            std::int64_t worst = 0;
            float worstAt = 0.0f;
            for (std::size_t i = 0; i < xs.size(); ++i)
            {
                const auto rounded = static_cast<float>(c.exact(static_cast<double>(xs[i])));
                const std::int64_t ulp = std::llabs(orderOf(plain[i]) - orderOf(rounded));
                if (ulp > worst)
                {
                    worst = ulp;
                    worstAt = xs[i];
                }
            }
            EXPECT_LE(worst, 2) << c.name << " over " << r.what << ", worst at " << worstAt;

            const std::size_t bytes = xs.size() * sizeof(float);
            for (const VectorLanes& lanes : vectorLanes())
                if (lanes.runsHere)
                {
                    EXPECT_EQ(std::memcmp(run(lanes.evaluator, c.function, xs).data(), plain.data(), bytes), 0)
                        << c.name << " over " << r.what << ", " << lanes.name;
                }
        }
}

TEST(LaneMaths, SpecialValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float subnormal = FLT_MIN / 8.0f;
    struct Case
    {
        MathFunction function;
        float x;
        float expected;  // NaN: a NaN
    };
    const Case cases[] = {
        { MathFunction::log10, 0.0f, -kInf },     { MathFunction::log10, kInf, kInf },
        { MathFunction::log10, -1.0f, nan },      { MathFunction::log10, 1.0f, 0.0f },
        { MathFunction::log10, 1000.0f, 3.0f },   { MathFunction::log10, 1e-12f, -12.0f },
        { MathFunction::exp, 0.0f, 1.0f },        { MathFunction::exp, subnormal, 1.0f },
        { MathFunction::exp, 100.0f, kInf },      { MathFunction::exp, -110.0f, 0.0f },
        { MathFunction::exp, -kInf, 0.0f },       { MathFunction::exp, kInf, kInf },
        { MathFunction::log1p, 0.0f, 0.0f },      { MathFunction::log1p, subnormal, subnormal },
        { MathFunction::log1p, -1.0f, -kInf },    { MathFunction::log1p, -2.0f, nan },
        { MathFunction::log1p, kInf, kInf },      { MathFunction::exp10, 0.0f, 1.0f },
        { MathFunction::exp10, 1.0f, 10.0f },     { MathFunction::exp10, 2.0f, 100.0f },
        { MathFunction::exp10, 40.0f, kInf },     { MathFunction::exp10, -50.0f, 0.0f },
    };
    for (const Case& c : cases)
    {
        float in[tarvo::detail::kTargetLanes];
        float out[tarvo::detail::kTargetLanes];
        std::fill(std::begin(in), std::end(in), c.x);
        tarvo::test::evaluatePlain(c.function, in, out, tarvo::detail::kTargetLanes);
        if (std::isnan(c.expected))
        {
            EXPECT_TRUE(std::isnan(out[0])) << static_cast<int>(c.function) << " of " << c.x;
        }
        else
        {
            EXPECT_EQ(out[0], c.expected) << static_cast<int>(c.function) << " of " << c.x;
        }
    }
}
} // namespace
