/*
 * Transforms re and im in place, first swapping them into bit-reversed order and then merging
 * blocks of doubling length until one block spans the array. Only the inverse divides by the
 * length, so a forward call followed by an inverse one gives the input back up to rounding.
 */
#include "FirLowpass.h"

#include <cmath>
#include <utility>

namespace tarvo::detail
{
void FirLowpass::fft(std::vector<double>& re, std::vector<double>& im, bool inverse)
{
    const std::size_t n = re.size();
    if (n >= 2)
    {
        for (std::size_t i = 1, j = 0; i < n; ++i)
        {
            // j counts in step with i but with its bits mirrored: the carry runs from the top bit
            // down. For n = 8, j goes 4, 2, 6, 1, 5, 3, 7.
            std::size_t bit = n / 2;
            while ((j & bit) != 0)
            {
                j &= ~bit;
                bit /= 2;
            }
            j |= bit;
            // Each pair comes up twice; swapping only when i < j keeps the second visit from
            // undoing the first.
            if (i < j)
            {
                std::swap(re[i], re[j]);
                std::swap(im[i], im[j]);
            }
        }

        for (std::size_t len = 2; len <= n; len *= 2)
        {
            double angle = 6.283185307179586 / static_cast<double>(len);
            if (!inverse)
                angle = -angle;
            const double stepRe = std::cos(angle);
            const double stepIm = std::sin(angle);
            const std::size_t half = len / 2;
            for (std::size_t s = 0; s < n; s += len)
            {
                // The twiddle advances by recurrence: no tables, no per-point trigonometry.
                double wRe = 1.0;
                double wIm = 0.0;
                for (std::size_t k = 0; k < half; ++k)
                {
                    const std::size_t a = s + k;
                    const std::size_t b = a + half;
                    const double vRe = re[b] * wRe - im[b] * wIm;
                    const double vIm = re[b] * wIm + im[b] * wRe;
                    const double uRe = re[a];
                    const double uIm = im[a];
                    re[a] = uRe + vRe;
                    im[a] = uIm + vIm;
                    re[b] = uRe - vRe;
                    im[b] = uIm - vIm;
                    // Held in a temporary because the next line still needs the old wRe.
                    const double nextRe = wRe * stepRe - wIm * stepIm;
                    wIm = wRe * stepIm + wIm * stepRe;
                    wRe = nextRe;
                }
            }
        }
    }

    if (inverse && n > 0)
    {
        const auto scale = static_cast<double>(n);
        for (std::size_t k = 0; k < n; ++k)
        {
            re[k] /= scale;
            im[k] /= scale;
        }
    }
}
} // namespace tarvo::detail
