/*
 * Wraps SSE2 registers in small value types, so that maths written against these operators works
 * on four floats at a time. Data enters through load or a spread scalar, comparisons yield a Mask
 * for select and allOf, and results leave through store.
 */
#pragma once

#include <emmintrin.h>

#include <cstdint>

// Four lanes of SSE2, the baseline of every x86-64 CPU.
namespace tarvo::detail::sse2
{
struct Mask
{
    // Each lane is all ones or all zeros, which select relies on.
    __m128 v;
};

struct Int
{
    __m128i v;
    Int(__m128i x) noexcept : v(x) {}
    Int(std::int32_t x) noexcept : v(_mm_set1_epi32(x)) {}
};

struct Float
{
    static Float load(const float* p) noexcept;
    static constexpr int width = 4;
    __m128 v;
    Float(__m128 x) noexcept : v(x) {}
    Float(float x) noexcept : v(_mm_set1_ps(x)) {}
};

// p needs no alignment, but four floats must be readable there.
inline Float Float::load(const float* p) noexcept { return _mm_loadu_ps(p); }
inline void store(float* p, Float x) noexcept { _mm_storeu_ps(p, x.v); }

inline Float operator+(Float a, Float b) noexcept { return _mm_add_ps(a.v, b.v); }
inline Float operator-(Float a, Float b) noexcept { return _mm_sub_ps(a.v, b.v); }
inline Float operator*(Float a, Float b) noexcept { return _mm_mul_ps(a.v, b.v); }
inline Float operator/(Float a, Float b) noexcept { return _mm_div_ps(a.v, b.v); }
inline Mask operator<(Float a, Float b) noexcept { return { _mm_cmplt_ps(a.v, b.v) }; }
inline Mask operator>(Float a, Float b) noexcept { return { _mm_cmpgt_ps(a.v, b.v) }; }
inline Mask operator<=(Float a, Float b) noexcept { return { _mm_cmple_ps(a.v, b.v) }; }
inline Mask operator>=(Float a, Float b) noexcept { return { _mm_cmpge_ps(a.v, b.v) }; }
inline Mask operator==(Float a, Float b) noexcept { return { _mm_cmpeq_ps(a.v, b.v) }; }
// Gives b when either operand is NaN, so operand order matters.
inline Float min(Float a, Float b) noexcept { return _mm_min_ps(a.v, b.v); }
inline Float max(Float a, Float b) noexcept { return _mm_max_ps(a.v, b.v); }
inline Float select(Mask m, Float yes, Float no) noexcept
{
    // SSE2 has no blend by mask, so bits of yes and no are masked apart and merged.
    return _mm_or_ps(_mm_and_ps(m.v, yes.v), _mm_andnot_ps(m.v, no.v));
}
inline bool allOf(Mask m) noexcept { return _mm_movemask_ps(m.v) == 0xf; }

inline Int operator+(Int a, Int b) noexcept { return _mm_add_epi32(a.v, b.v); }
inline Int operator-(Int a, Int b) noexcept { return _mm_sub_epi32(a.v, b.v); }
inline Int operator&(Int a, Int b) noexcept { return _mm_and_si128(a.v, b.v); }
inline Int shiftLeft(Int a, int bits) noexcept
{
    return _mm_slli_epi32(a.v, bits);
}
inline Int shiftRight(Int a, int bits) noexcept
{
    // Copies of the sign bit fill the top: -5 shifted by 1 gives -3.
    return _mm_srai_epi32(a.v, bits);
}

// Keeps the bits and converts nothing: 1.0f becomes 0x3f800000, while toFloat turns 1 into 1.0f.
inline Int bitsOf(Float x) noexcept { return _mm_castps_si128(x.v); }
inline Float floatOfBits(Int i) noexcept { return _mm_castsi128_ps(i.v); }
inline Float toFloat(Int i) noexcept { return _mm_cvtepi32_ps(i.v); }
} // namespace tarvo::detail::sse2
