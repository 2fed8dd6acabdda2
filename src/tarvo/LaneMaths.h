#pragma once

#include <cstdint>
#include <limits>

#include "ForceInline.h"

// The model's own single-precision log10, exp, log1p and power of ten, for
// any lane type (plain, SSE2, AVX2): no branches, only the lanes' arithmetic,
// so every path computes the same bits. Each stays within 2 ulp of the
// correctly rounded result over the ranges the model uses. No fused
// multiply-adds: they would round differently on lanes that lack them.
//
// Templates only: the AVX2 translation unit instantiates them for its own
// lane type, and no inline function built for AVX2 can leak to other paths.
namespace tarvo::detail::maths
{
// Adding 1.5 * 2^23 rounds a float of magnitude below 2^22 to an integer,
// halves to even; subtracting it again gives that integer exactly.
constexpr float kRoundingMagic = 12582912.0f;
constexpr std::int32_t kRoundingMagicBits = 0x4b400000;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// log(1 + f) - f for f in sqrt(1/2) - 1 .. sqrt(2) - 1, by s = f / (2 + f):
// log(1 + f) = 2 atanh(s), an odd series in s, here its tail after the
// first term in powers of s^2.
template <class F>
TARVO_FORCE_INLINE F logTail(F f) noexcept
{
    const F s = f / (f + 2.0f);
    const F z = s * s;
    const F w = z * z;
    const F odd = w * (w * 2.4279078841e-1f + 4.0000972152e-1f);
    const F even = z * (w * 2.8498786688e-1f + 6.6666662693e-1f);
    const F halfSquare = 0.5f * f * f;
    return s * (halfSquare + (even + odd)) - halfSquare;
}

// x = 2^e * (1 + f) with 1 + f in sqrt(1/2) .. sqrt(2), for a positive normal x.
template <class F>
struct LogParts
{
    F e;
    F f;
};

template <class F>
TARVO_FORCE_INLINE LogParts<F> logPartsOf(F x) noexcept
{
    constexpr std::int32_t one = 0x3f800000;
    constexpr std::int32_t rootHalf = 0x3f3504f3;
    const auto bits = bitsOf(x) + (one - rootHalf);
    const F e = toFloat(shiftRight(bits, 23) - 0x7f);
    const F m = floatOfBits((bits & 0x007fffff) + rootHalf);
    return { e, m - 1.0f };  // exact: m lies within a factor 2 of 1
}

// e^r for |r| up to ln(2) / 2.
template <class F>
TARVO_FORCE_INLINE F expNear0(F r) noexcept
{
    F p = 1.9875691500e-4f;
    p = p * r + 1.3981999507e-3f;
    p = p * r + 8.3334519073e-3f;
    p = p * r + 4.1665795894e-2f;
    p = p * r + 1.6666665459e-1f;
    p = p * r + 5.0000001201e-1f;
    return p * (r * r) + r + 1.0f;
}

// v * 2^n for |n| up to 250, in two exact steps so that neither factor
// leaves the normal range.
template <class F, class I>
TARVO_FORCE_INLINE F timesPowerOfTwo(F v, I n) noexcept
{
    const I half = shiftRight(n, 1);
    const F a = floatOfBits(shiftLeft(half + 127, 23));
    const F b = floatOfBits(shiftLeft(n - half + 127, 23));
    return v * a * b;
}

// x * ln(2) split so that the product of an integer with the high part is exact.
constexpr float kLn2High = 0.693359375f;
constexpr float kLn2Low = -2.12194440e-4f;

template <class F>
TARVO_FORCE_INLINE F exp(F x) noexcept
{
    // Beyond these the result is 0 or infinite anyway; the clamp keeps the
    // integer below in range.
    x = min(max(x, F(-104.0f)), F(89.0f));
    const F t = x * 1.44269504088896341f + kRoundingMagic;
    const F n = t - kRoundingMagic;
    const F r = (x - n * kLn2High) - n * kLn2Low;
    return timesPowerOfTwo(expNear0(r), bitsOf(t) - kRoundingMagicBits);
}

// 10^x.
template <class F>
TARVO_FORCE_INLINE F exp10(F x) noexcept
{
    constexpr float log10Of2High = 0.301025390625f;  // 19728 / 65536
    constexpr float log10Of2Low = 4.6050389811952137e-6f;
    x = min(max(x, F(-46.0f)), F(39.0f));
    const F t = x * 3.32192809488736234787f + kRoundingMagic;
    const F n = t - kRoundingMagic;
    const F r = (x - n * log10Of2High) - n * log10Of2Low;
    return timesPowerOfTwo(expNear0(r * 2.30258509299404568402f), bitsOf(t) - kRoundingMagicBits);
}

// The common core of log10: e and f as logPartsOf gives them.
template <class F>
TARVO_FORCE_INLINE F log10OfParts(F e, F f) noexcept
{
    const F tail = logTail(f);
    // log10(e) and log10(2) split into a short high part and the rest;
    // the terms are added from the smallest up.
    F z = (f + tail) * 7.00731903251827651129e-4f;
    z = z + tail * 4.3359375e-1f;
    z = z + f * 4.3359375e-1f;
    z = z + e * 2.48745663981195213739e-4f;
    return z + e * 3.0078125e-1f;
}

// log10 of a positive normal finite x, as the level floor leaves them: the
// bits of log10(x), without the cases that need more.
template <class F>
TARVO_FORCE_INLINE F log10OfNormal(F x) noexcept
{
    const LogParts<F> parts = logPartsOf(x);
    return log10OfParts(parts.e, parts.f);
}

template <class F>
TARVO_FORCE_INLINE F log10(F x) noexcept
{
    // Subnormals are scaled into the normal range first.
    const auto subnormal = x < F(1.17549435e-38f);
    const LogParts<F> parts = logPartsOf(select(subnormal, x * 8388608.0f, x));
    F z = log10OfParts(select(subnormal, parts.e - 23.0f, parts.e), parts.f);
    z = select(x == F(0.0f), F(-kInfinity), z);
    z = select(x == F(kInfinity), F(kInfinity), z);
    return select(x >= F(0.0f), z, F(kNaN));
}

// log(1 + y) for y from 0 up, finite, as exp gives them: the bits of
// log1p(y), without the cases that need more.
template <class F>
TARVO_FORCE_INLINE F log1pOfPositive(F y) noexcept
{
    // u = 1 + y rounded, and exactly what the rounding lost (Fast2Sum, with
    // the larger operand first; a NaN is both).
    const F larger = max(F(1.0f), y);
    const F smaller = min(F(1.0f), y);
    const F u = larger + smaller;
    const F lost = smaller - (u - larger);
    const LogParts<F> parts = logPartsOf(u);
    const F tail = logTail(parts.f) + lost / u + parts.e * kLn2Low;
    return parts.f + tail + parts.e * kLn2High;
}

// log(1 + y) for y from -1 up.
template <class F>
TARVO_FORCE_INLINE F log1p(F y) noexcept
{
    F z = log1pOfPositive(y);  // Fast2Sum holds for y down to -1
    z = select(y == F(kInfinity), F(kInfinity), z);
    z = select(y == F(-1.0f), F(-kInfinity), z);
    return select(y >= F(-1.0f), z, F(kNaN));
}
} // namespace tarvo::detail::maths
