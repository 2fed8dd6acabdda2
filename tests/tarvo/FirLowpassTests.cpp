/*
 * Checks the low-pass design, its numerical helpers and its sample-by-sample filter. The
 * calibrated design is measured from outside, by the sum of its taps, their order of size and a
 * directly computed response. The helpers are held against closed forms and known values, and the
 * filter against outputs that can be worked out by hand. The numbers expected of that design
 * belong to the default calibration, so changing the calibration means changing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>
#include <numeric>
#include <random>

#include "tarvo/Calibration.h"
#include "tarvo/FirLowpass.h"

namespace
{
using tarvo::detail::FirLowpass;

FirLowpass calibratedDesign()
{
    const tarvo::Calibration cal;
    FirLowpass fir;
    fir.design(cal.firCutoff, cal.firTransition, cal.firStopbandDb);
    return fir;
}

// Direct evaluation of the response, independent of the transform under test.
std::complex<double> responseAt(const std::vector<float>& taps, double fraction)
{
    // fraction is in cycles per sample, so 0.5 is half the sample rate; the constant is 2 pi.
    std::complex<double> sum = 0.0;
    for (std::size_t n = 0; n < taps.size(); ++n)
        sum += static_cast<double>(taps[n]) * std::polar(1.0, -6.283185307179586 * fraction * static_cast<double>(n));
    return sum;
}

TEST(FirLowpass, DesignSizes)
{
    const tarvo::Calibration cal;
    EXPECT_NEAR(FirLowpass::kaiserBeta(cal.firStopbandDb), 10.06126, 1e-9);
    EXPECT_EQ(FirLowpass::tapCount(cal.firTransition, cal.firStopbandDb), 215);
    EXPECT_EQ(FirLowpass::transformSize(215), 2048u);
    // Small designs are held at nine taps; lengths are odd.
    EXPECT_EQ(FirLowpass::tapCount(0.5, 20.0), 9);
    EXPECT_EQ(FirLowpass::tapCount(0.1, 60.0) % 2, 1);
    // Kaiser's formula gives 0 below 21 dB, and from 21 to 50 dB uses the attenuation less 21:
    // here 40 - 21 = 19.
    EXPECT_EQ(FirLowpass::kaiserBeta(10.0), 0.0);
    EXPECT_NEAR(FirLowpass::kaiserBeta(40.0), 0.5842 * std::pow(19.0, 0.4) + 0.07886 * 19.0, 1e-12);
}

TEST(FirLowpass, CalibratedDesignIsMinimumPhaseWithUnityGain)
{
    const FirLowpass fir = calibratedDesign();
    ASSERT_EQ(fir.taps.size(), 215u);
    // The sum of the taps is the response at frequency zero.
    const double sum = std::accumulate(fir.taps.begin(), fir.taps.end(), 0.0);
    EXPECT_NEAR(sum, 1.0, 1e-5);
    // A symmetric filter of 215 taps would centre on index 107; minimum phase moves the energy to
    // the front.
    EXPECT_EQ(fir.peakIndex, 2);
    EXPECT_NEAR(fir.taps[2], 0.5773f, 1e-4f);
    EXPECT_NEAR(fir.taps[1], 0.4599f, 1e-4f);
    std::vector<float> magnitudes(fir.taps.size());
    std::transform(fir.taps.begin(), fir.taps.end(), magnitudes.begin(), [](float t) { return std::abs(t); });
    // Sorted by size, the two largest must be taps 2 and 1, which rules out a larger tap further
    // on.
    std::sort(magnitudes.begin(), magnitudes.end(), std::greater<>());
    EXPECT_EQ(magnitudes[0], std::abs(fir.taps[2]));
    EXPECT_EQ(magnitudes[1], std::abs(fir.taps[1]));

    EXPECT_EQ(fir.histL, std::vector<float>(215, 0.0f));
    EXPECT_EQ(fir.histR, std::vector<float>(215, 0.0f));
    EXPECT_EQ(fir.pos, 0);
    EXPECT_FALSE(fir.on);  // switching it on is the prepare step's business
}

TEST(FirLowpass, CalibratedDesignPassesAndStopsWhereItShould)
{
    const FirLowpass fir = calibratedDesign();
    for (double f : { 0.0, 0.1, 0.2, 0.3, 0.38 })
        EXPECT_NEAR(std::abs(responseAt(fir.taps, f)), 1.0, 1e-3) << f;
    for (double f : { 0.44, 0.47, 0.5 })
        EXPECT_LT(std::abs(responseAt(fir.taps, f)), 1e-4) << f;
}

TEST(FirLowpass, DesignIsRepeatable)
{
    FirLowpass fir = calibratedDesign();
    const std::vector<float> first = fir.taps;
    // Disturbed on purpose, to show that design() clears the history and position as well as
    // repeating the taps.
    fir.histL[4] = 1.0f;
    fir.pos = 9;
    const tarvo::Calibration cal;
    fir.design(cal.firCutoff, cal.firTransition, cal.firStopbandDb);
    EXPECT_EQ(fir.taps, first);
    EXPECT_EQ(fir.histL[4], 0.0f);
    EXPECT_EQ(fir.pos, 0);
}

TEST(FirLowpass, MinimumPhaseMirrorsZerosIntoTheUnitCircle)
{
    // (1 - 2/z)(1 - 0.5/z) has the magnitude of 2 (1 - 0.5/z)^2.
    FirLowpass fir;
    // The zeros are at 2 and 0.5, and the one at 2 moves to 0.5. At frequency zero the taps sum to
    // -0.5 before and to 2 - 2 + 0.5 = 0.5 after: the same magnitude.
    fir.taps = { 1.0f, -2.5f, 1.0f };
    const std::vector<float> minimum = fir.minimumPhase();
    ASSERT_EQ(minimum.size(), 3u);
    EXPECT_NEAR(minimum[0], 2.0f, 1e-6f);
    EXPECT_NEAR(minimum[1], -2.0f, 1e-6f);
    EXPECT_NEAR(minimum[2], 0.5f, 1e-6f);
    EXPECT_EQ(fir.taps[1], -2.5f);
}

TEST(FirLowpass, BesselI0)
{
    EXPECT_EQ(FirLowpass::besselI0(0.0), 1.0);
    EXPECT_NEAR(FirLowpass::besselI0(1.0), 1.2660658777520082, 1e-14);
    // The tolerance is relative here, as the value is in the thousands.
    EXPECT_NEAR(FirLowpass::besselI0(10.0), 2815.716628466254, 2815.7 * 1e-12);
    // I0 is even, so -3 gives the value for 3.
    EXPECT_NEAR(FirLowpass::besselI0(-3.0), 4.880792585865024, 1e-12);
}

TEST(FirLowpass, FftOfAnImpulseIsFlat)
{
    for (bool inverse : { false, true })
    {
        std::vector<double> re(64, 0.0), im(64, 0.0);
        re[0] = 1.0;
        FirLowpass::fft(re, im, inverse);
        // The inverse carries the 1/n factor, so forward then inverse returns the input unscaled.
        const double expected = inverse ? 1.0 / 64.0 : 1.0;
        for (std::size_t k = 0; k < re.size(); ++k)
        {
            EXPECT_DOUBLE_EQ(re[k], expected) << k;
            EXPECT_EQ(im[k], 0.0) << k;
        }
    }
}

TEST(FirLowpass, FftMatchesTheDefinitionAndRoundTrips)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    for (std::size_t n : { 1u, 2u, 4u, 32u, 2048u })
    {
        std::vector<double> re(n), im(n);
        for (std::size_t i = 0; i < n; ++i)
        {
            re[i] = value(random);
            im[i] = value(random);
        }
        const std::vector<double> re0 = re, im0 = im;
        FirLowpass::fft(re, im, false);
        // The definition takes n * n steps, so 2048 is checked by the round trip alone.
        if (n <= 32)
            for (std::size_t k = 0; k < n; ++k)
            {
                std::complex<double> sum = 0.0;
                for (std::size_t t = 0; t < n; ++t)
                    sum += std::complex<double>(re0[t], im0[t]) *
                           std::polar(1.0, -6.283185307179586 * static_cast<double>(k * t) / static_cast<double>(n));
                EXPECT_NEAR(re[k], sum.real(), 1e-12) << n << " " << k;
                EXPECT_NEAR(im[k], sum.imag(), 1e-12) << n << " " << k;
            }
        FirLowpass::fft(re, im, true);
        for (std::size_t i = 0; i < n; ++i)
        {
            EXPECT_NEAR(re[i], re0[i], 1e-12) << n;
            EXPECT_NEAR(im[i], im0[i], 1e-12) << n;
        }
    }
}

TEST(FirLowpass, FilterInOrderWalksTheRing)
{
    FirLowpass fir;
    fir.taps = { 0.5f, 0.25f, 0.125f };
    fir.histL.assign(3, 0.0f);
    fir.histR.assign(3, 0.0f);
    // The leading 1 brings out the taps in turn, then zero; the last output is 4 * 0.5 + 2 * 0.25
    // = 2.5.
    const float input[] = { 1.0f, 0.0f, 0.0f, 0.0f, 2.0f, 4.0f };
    const float expected[] = { 0.5f, 0.25f, 0.125f, 0.0f, 1.0f, 2.5f };
    for (std::size_t i = 0; i < std::size(input); ++i)
    {
        float l = input[i];
        // Opposite sign, so that a mix-up of the channels would show.
        float r = -input[i];
        fir.filterInOrder(l, r);
        EXPECT_EQ(l, expected[i]) << i;
        EXPECT_EQ(r, -expected[i]) << i;
    }
    // Six samples take the three-slot ring round twice, back to 0.
    EXPECT_EQ(fir.pos, 0);
}
} // namespace
