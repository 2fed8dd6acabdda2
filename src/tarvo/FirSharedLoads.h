#pragma once

#include "ForceInline.h"

// The low-pass four vectors of outputs per channel at a time, for any lane
// type. Sum q holds the outputs F::width * q further on, so the input vector
// that meets tap k in sum 0 meets tap k + F::width * q in sum q: one load
// serves all four sums, and each sum still adds its products in tap order.
// Templates only: each kernel's translation unit, built for its lanes'
// instructions, instantiates them.
namespace tarvo::detail::sharedLoads
{
constexpr int kSums = 4;

template <class F>
struct Sums
{
    F l[kSums];
    F r[kSums];
};

// One step's products of tap k + F::width * q with the input vectors, for
// the sums q to last; unrolled, so that every sum stays in a register.
template <class F, int q, int last>
TARVO_FORCE_INLINE void addTap(Sums<F>& s, const float* taps, int k, F inL, F inR) noexcept
{
    const F t(taps[k + F::width * q]);
    s.l[q] = s.l[q] + t * inL;
    s.r[q] = s.r[q] + t * inR;
    if constexpr (q < last)
        addTap<F, q + 1, last>(s, taps, k, inL, inR);
}

// Steps k in [from, to), feeding the sums first to last.
template <class F, int first, int last>
TARVO_FORCE_INLINE void addTaps(Sums<F>& s, const float* taps, const float* xL, const float* xR, int from,
                                int to) noexcept
{
    for (int k = from; k < to; ++k)
        addTap<F, first, last>(s, taps, k, F::load(xL - k), F::load(xR - k));
}

// Filters the whole groups of kSums vectors that count holds, as the
// FirKernel contract says, and returns how many outputs that was: none for a
// filter shorter than the sums' span.
template <class F>
int filterGroups(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR,
                 int count) noexcept
{
    constexpr int w = F::width;
    const int n = numTaps;
    if (n < w * (kSums - 1))
        return 0;
    int j = 0;
    for (; j + w * kSums <= count; j += w * kSums)
    {
        const F zero(0.0f);
        Sums<F> s { { zero, zero, zero, zero }, { zero, zero, zero, zero } };
        const float* inL = xL + j;
        const float* inR = xR + j;
        // Each sum joins as its first tap comes up and leaves after its last.
        addTaps<F, 3, 3>(s, taps, inL, inR, -3 * w, -2 * w);
        addTaps<F, 2, 3>(s, taps, inL, inR, -2 * w, -w);
        addTaps<F, 1, 3>(s, taps, inL, inR, -w, 0);
        addTaps<F, 0, 3>(s, taps, inL, inR, 0, n - 3 * w);
        addTaps<F, 0, 2>(s, taps, inL, inR, n - 3 * w, n - 2 * w);
        addTaps<F, 0, 1>(s, taps, inL, inR, n - 2 * w, n - w);
        addTaps<F, 0, 0>(s, taps, inL, inR, n - w, n);
        for (int q = 0; q < kSums; ++q)
        {
            store(yL + j + w * q, s.l[q]);
            store(yR + j + w * q, s.r[q]);
        }
    }
    return j;
}
} // namespace tarvo::detail::sharedLoads
