/*
 * Runs each low-pass kernel over random taps and inputs and compares its output with
 * filterInOrder, the ring that takes one sample at a time. The kernel instead reads a flat buffer
 * in which the history lies before the inputs, so each input goes into both forms. A last test
 * checks that the kernel chosen at run time matches the features of the CPU.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "KernelCases.h"
#include "tarvo/FirLowpass.h"

namespace
{

class FirKernels : public testing::TestWithParam<tarvo::test::FirKernelCase>
{
};

// Every output must carry the bits of the sample-by-sample ring, whose sum runs in tap order.
TEST_P(FirKernels, MatchTheRingBitForBit)
{
    // Calling a kernel the CPU lacks could stop the whole test program with an illegal
    // instruction.
    if (!GetParam().runsHere)
        GTEST_SKIP() << "this CPU lacks " << GetParam().name;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    // The lengths fall on and beside multiples of 4, 8 and 16, so whole vectors and leftovers both
    // occur; a count of 0 must write nothing.
    for (int numTaps : { 1, 9, 16, 24, 47, 48, 49, 215, 512 })
        for (int count : { 0, 1, 3, 4, 7, 8, 15, 16, 17, 31, 32, 33, 63, 100, 128 })
        {
            tarvo::detail::FirLowpass ring;
            ring.taps.resize(static_cast<std::size_t>(numTaps));
            for (float& t : ring.taps)
                t = value(random);
            ring.histL.assign(ring.taps.size(), 0.0f);
            ring.histR.assign(ring.taps.size(), 0.0f);

            // A zero history, then the inputs, as the ring starts out.
            const auto history = static_cast<std::size_t>(numTaps - 1);
            // With 9 taps, 8 zeros come first and the first input sits at index 8.
            std::vector<float> xL(history + static_cast<std::size_t>(count), 0.0f), xR = xL;
            std::vector<float> expectedL(static_cast<std::size_t>(count)), expectedR = expectedL;
            for (std::size_t i = 0; i < expectedL.size(); ++i)
            {
                float l = xL[history + i] = value(random);
                float r = xR[history + i] = value(random);
                ring.filterInOrder(l, r);
                expectedL[i] = l;
                expectedR[i] = r;
            }

            // One extra element holds 7, which a write just past count would change.
            std::vector<float> yL(expectedL.size() + 1, 7.0f), yR = yL;
            GetParam().kernel(ring.taps.data(), numTaps, xL.data() + history, xR.data() + history, yL.data(), yR.data(),
                              count);
            // Bit for bit: the bytes compared, so that even the signs of zeros count.
            const auto bytes = expectedL.size() * sizeof(float);
            // With a count of 0 the expected vectors are empty and data() may be null, which
            // memcmp must not receive.
            if (bytes > 0)
            {
                EXPECT_EQ(std::memcmp(yL.data(), expectedL.data(), bytes), 0) << numTaps << " taps, " << count;
                EXPECT_EQ(std::memcmp(yR.data(), expectedR.data(), bytes), 0) << numTaps << " taps, " << count;
            }
            EXPECT_EQ(yL.back(), 7.0f) << "wrote past the end";
            EXPECT_EQ(yR.back(), 7.0f) << "wrote past the end";
        }
}

INSTANTIATE_TEST_SUITE_P(Kernels, FirKernels, testing::ValuesIn(tarvo::test::firKernels()),
                         tarvo::test::kernelName<tarvo::test::FirKernelCase>);

TEST(FirKernelChoice, TheWidestIsOneThisCpuRuns)
{
    const tarvo::detail::FirKernel widest = tarvo::detail::widestFirKernel();
#if TARVO_X86_64
    // Tested from the widest down, as a CPU with AVX-512 also has AVX.
    const tarvo::detail::FirKernel expected = tarvo::detail::cpuHasAvx512() ? tarvo::detail::firAvx512
                                              : tarvo::detail::cpuHasAvx()  ? tarvo::detail::firAvx
                                                                            : tarvo::detail::firSse2;
    EXPECT_EQ(widest, expected);
#else
    EXPECT_EQ(widest, tarvo::detail::firPlain);
#endif
}
} // namespace
