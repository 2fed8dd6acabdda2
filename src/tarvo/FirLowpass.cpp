/*
 * Designs the low-pass taps and resets the rings they run over. design builds a windowed sinc,
 * scales it to unit gain at DC, turns it into its minimum-phase counterpart of equal length and
 * then sizes the rings to match. It has to run before filterInOrder, which indexes rings that
 * start out empty.
 */
#include "FirLowpass.h"

#include <algorithm>
#include <cmath>

namespace tarvo::detail
{
namespace
{
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
} // namespace

double FirLowpass::kaiserBeta(double stopbandDb)
{
    if (stopbandDb > 50.0)
        return 0.1102 * (stopbandDb - 8.7);
    if (stopbandDb >= 21.0)
        return 0.5842 * std::pow(stopbandDb - 21.0, 0.4) + 0.07886 * (stopbandDb - 21.0);
    return 0.0;
}

// A transition of 0.03 at 100 dB gives 92 / 0.4307 = 213.6, rounded up to 214 and made odd as 215.
// The transition must be above zero, and the result is never below 9.
int FirLowpass::tapCount(double transition, double stopbandDb)
{
    // 14.357... is 2.285 * 2 pi; an odd length keeps a centre tap.
    const int n = static_cast<int>(std::ceil((stopbandDb - 8.0) / (transition * 14.357078426905355))) | 1;
    return n < 10 ? 9 : n;
}

// 215 taps need at least 1720 points, so the size becomes 2048, a power of two as fft requires.
std::size_t FirLowpass::transformSize(std::size_t numTaps)
{
    // Eight times the length keeps the cepstrum's aliasing negligible.
    std::size_t m = 1;
    while (m < 8 * numTaps)
        m *= 2;
    return m;
}

// Sums the power series, each term made from the one before, until a term falls below 1e-12 of the
// sum or 49 terms are added.
double FirLowpass::besselI0(double x)
{
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k <= 49; ++k)
    {
        const double q = x / (2.0 * k);
        term = q * q * term;
        sum = sum + term;
        if (sum * 1e-12 > term)
            break;
    }
    return sum;
}

void FirLowpass::design(double cutoff, double transition, double stopbandDb)
{
    const double beta = kaiserBeta(stopbandDb);
    const int n = tapCount(transition, stopbandDb);
    const auto size = static_cast<std::size_t>(n);
    taps.assign(size, 0.0f);
    const double i0Beta = besselI0(beta);
    const int centre = n / 2;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
    {
        const int m = i - centre;
        // The centre tap takes the sinc's limit, since the formula would divide zero by zero
        // there.
        const double ideal = m == 0 ? 2.0 * cutoff : std::sin(kTwoPi * cutoff * m) / (kPi * m);
        const double t = 2.0 * i / (n - 1) - 1.0;
        // The max keeps rounding at the window's ends from putting a negative number under the
        // root.
        const double window = besselI0(beta * std::sqrt(std::max(1.0 - t * t, 0.0))) / i0Beta;
        taps[static_cast<std::size_t>(i)] = static_cast<float>(ideal * window);
        // Adds the tap as rounded to float, so the scaling below fits the stored values.
        sum += static_cast<double>(taps[static_cast<std::size_t>(i)]);
    }
    for (auto& tap : taps)
        tap = static_cast<float>(static_cast<double>(tap) / sum);

    taps = minimumPhase();

    peakIndex = 0;
    // The strict comparison keeps the earliest of equal peaks.
    for (std::size_t i = 1; i < size; ++i)
        if (std::abs(taps[i]) > std::abs(taps[static_cast<std::size_t>(peakIndex)]))
            peakIndex = static_cast<std::int32_t>(i);

    histL.assign(size, 0.0f);
    histR.assign(size, 0.0f);
    pos = 0;
}

std::vector<float> FirLowpass::minimumPhase() const
{
    const std::size_t n = taps.size();
    const std::size_t m = transformSize(n);
    std::vector<double> re(m, 0.0);
    std::vector<double> im(m, 0.0);
    std::copy(taps.begin(), taps.end(), re.begin());

    // Real cepstrum: the inverse transform of the log magnitude.
    fft(re, im, false);
    for (std::size_t k = 0; k < m; ++k)
    {
        // The floor keeps the logarithm finite where the stopband's magnitude reaches zero.
        re[k] = std::log(std::max(std::sqrt(re[k] * re[k] + im[k] * im[k]), 1e-9));
        im[k] = 0.0;
    }
    fft(re, im, true);

    // Folding the cepstrum onto its causal half gives the minimum-phase spectrum's log.
    for (std::size_t k = 1; k < m / 2; ++k)
    {
        re[k] = 2.0 * re[k];
        im[k] = 0.0;
    }
    for (std::size_t k = m / 2 + 1; k < m; ++k)
    {
        re[k] = 0.0;
        im[k] = 0.0;
    }
    fft(re, im, false);
    // Complex exponential: the real part gives the magnitude, the imaginary part the phase.
    for (std::size_t k = 0; k < m; ++k)
    {
        const double e = std::exp(re[k]);
        const double phase = im[k];
        re[k] = e * std::cos(phase);
        im[k] = e * std::sin(phase);
    }
    fft(re, im, true);

    std::vector<float> result(n);
    for (std::size_t i = 0; i < n; ++i)
        result[i] = static_cast<float>(re[i]);
    return result;
}

void FirLowpass::clear() noexcept
{
    std::fill(histL.begin(), histL.end(), 0.0f);
    std::fill(histR.begin(), histR.end(), 0.0f);
    pos = 0;
}
} // namespace tarvo::detail
