#pragma once

#include <immintrin.h>

#include <cstdint>

#include "ForceInline.h"

// Eight lanes of AVX2; the float operations alone are AVX's. Only the
// translation units built for AVX2, or for AVX that use the float operations
// alone, include this, and they run only after the run-time check. Every
// function is inlined wherever it is used: an out-of-line copy from a unit
// built for AVX2 must never serve the one built for AVX.
namespace tarvo::detail::avx2
{
struct Mask
{
    __m256 v;
};

struct Int
{
    __m256i v;
    TARVO_FORCE_INLINE Int(__m256i x) noexcept : v(x) {}
    TARVO_FORCE_INLINE Int(std::int32_t x) noexcept : v(_mm256_set1_epi32(x)) {}
};

struct Float
{
    static Float load(const float* p) noexcept;
    static constexpr int width = 8;
    __m256 v;
    TARVO_FORCE_INLINE Float(__m256 x) noexcept : v(x) {}
    TARVO_FORCE_INLINE Float(float x) noexcept : v(_mm256_set1_ps(x)) {}
};

TARVO_FORCE_INLINE Float Float::load(const float* p) noexcept { return _mm256_loadu_ps(p); }
TARVO_FORCE_INLINE void store(float* p, Float x) noexcept { _mm256_storeu_ps(p, x.v); }

TARVO_FORCE_INLINE Float operator+(Float a, Float b) noexcept { return _mm256_add_ps(a.v, b.v); }
TARVO_FORCE_INLINE Float operator-(Float a, Float b) noexcept { return _mm256_sub_ps(a.v, b.v); }
TARVO_FORCE_INLINE Float operator*(Float a, Float b) noexcept { return _mm256_mul_ps(a.v, b.v); }
TARVO_FORCE_INLINE Float operator/(Float a, Float b) noexcept { return _mm256_div_ps(a.v, b.v); }
TARVO_FORCE_INLINE Mask operator<(Float a, Float b) noexcept { return { _mm256_cmp_ps(a.v, b.v, _CMP_LT_OQ) }; }
TARVO_FORCE_INLINE Mask operator>(Float a, Float b) noexcept { return { _mm256_cmp_ps(a.v, b.v, _CMP_GT_OQ) }; }
TARVO_FORCE_INLINE Mask operator<=(Float a, Float b) noexcept { return { _mm256_cmp_ps(a.v, b.v, _CMP_LE_OQ) }; }
TARVO_FORCE_INLINE Mask operator>=(Float a, Float b) noexcept { return { _mm256_cmp_ps(a.v, b.v, _CMP_GE_OQ) }; }
TARVO_FORCE_INLINE Mask operator==(Float a, Float b) noexcept { return { _mm256_cmp_ps(a.v, b.v, _CMP_EQ_OQ) }; }
TARVO_FORCE_INLINE Float min(Float a, Float b) noexcept { return _mm256_min_ps(a.v, b.v); }
TARVO_FORCE_INLINE Float max(Float a, Float b) noexcept { return _mm256_max_ps(a.v, b.v); }
TARVO_FORCE_INLINE Float select(Mask m, Float yes, Float no) noexcept
{
    return _mm256_blendv_ps(no.v, yes.v, m.v);
}
TARVO_FORCE_INLINE bool allOf(Mask m) noexcept { return _mm256_movemask_ps(m.v) == 0xff; }

TARVO_FORCE_INLINE Int operator+(Int a, Int b) noexcept { return _mm256_add_epi32(a.v, b.v); }
TARVO_FORCE_INLINE Int operator-(Int a, Int b) noexcept { return _mm256_sub_epi32(a.v, b.v); }
TARVO_FORCE_INLINE Int operator&(Int a, Int b) noexcept { return _mm256_and_si256(a.v, b.v); }
TARVO_FORCE_INLINE Int shiftLeft(Int a, int bits) noexcept
{
    return _mm256_slli_epi32(a.v, bits);
}
TARVO_FORCE_INLINE Int shiftRight(Int a, int bits) noexcept
{
    return _mm256_srai_epi32(a.v, bits);
}

TARVO_FORCE_INLINE Int bitsOf(Float x) noexcept { return _mm256_castps_si256(x.v); }
TARVO_FORCE_INLINE Float floatOfBits(Int i) noexcept { return _mm256_castsi256_ps(i.v); }
TARVO_FORCE_INLINE Float toFloat(Int i) noexcept { return _mm256_cvtepi32_ps(i.v); }
} // namespace tarvo::detail::avx2
