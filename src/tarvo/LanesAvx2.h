#pragma once

#include <immintrin.h>

#include <cstdint>

// Eight lanes of AVX2. Only the translation unit built for AVX2 includes this,
// and it runs only after the run-time check.
namespace tarvo::detail::avx2
{
struct Mask
{
    __m256 v;
};

struct Int
{
    __m256i v;
    Int(__m256i x) noexcept : v(x) {}
    Int(std::int32_t x) noexcept : v(_mm256_set1_epi32(x)) {}
};

struct Float
{
    static Float load(const float* p) noexcept;
    static constexpr int width = 8;
    __m256 v;
    Float(__m256 x) noexcept : v(x) {}
    Float(float x) noexcept : v(_mm256_set1_ps(x)) {}
};

inline Float Float::load(const float* p) noexcept { return _mm256_loadu_ps(p); }
inline void store(float* p, Float x) noexcept { _mm256_storeu_ps(p, x.v); }

inline Float operator+(Float a, Float b) noexcept { return _mm256_add_ps(a.v, b.v); }
inline Float operator-(Float a, Float b) noexcept { return _mm256_sub_ps(a.v, b.v); }
inline Float operator*(Float a, Float b) noexcept { return _mm256_mul_ps(a.v, b.v); }
inline Float operator/(Float a, Float b) noexcept { return _mm256_div_ps(a.v, b.v); }
inline Mask operator<(Float a, Float b) noexcept { return { _mm256_cmp_ps(a.v, b.v, _CMP_LT_OQ) }; }
inline Mask operator>(Float a, Float b) noexcept { return { _mm256_cmp_ps(a.v, b.v, _CMP_GT_OQ) }; }
inline Mask operator<=(Float a, Float b) noexcept { return { _mm256_cmp_ps(a.v, b.v, _CMP_LE_OQ) }; }
inline Mask operator>=(Float a, Float b) noexcept { return { _mm256_cmp_ps(a.v, b.v, _CMP_GE_OQ) }; }
inline Mask operator==(Float a, Float b) noexcept { return { _mm256_cmp_ps(a.v, b.v, _CMP_EQ_OQ) }; }
inline Float min(Float a, Float b) noexcept { return _mm256_min_ps(a.v, b.v); }
inline Float max(Float a, Float b) noexcept { return _mm256_max_ps(a.v, b.v); }
inline Float select(Mask m, Float yes, Float no) noexcept
{
    return _mm256_blendv_ps(no.v, yes.v, m.v);
}
inline bool allOf(Mask m) noexcept { return _mm256_movemask_ps(m.v) == 0xff; }

inline Int operator+(Int a, Int b) noexcept { return _mm256_add_epi32(a.v, b.v); }
inline Int operator-(Int a, Int b) noexcept { return _mm256_sub_epi32(a.v, b.v); }
inline Int operator&(Int a, Int b) noexcept { return _mm256_and_si256(a.v, b.v); }
inline Int shiftLeft(Int a, int bits) noexcept
{
    return _mm256_slli_epi32(a.v, bits);
}
inline Int shiftRight(Int a, int bits) noexcept
{
    return _mm256_srai_epi32(a.v, bits);
}

inline Int bitsOf(Float x) noexcept { return _mm256_castps_si256(x.v); }
inline Float floatOfBits(Int i) noexcept { return _mm256_castsi256_ps(i.v); }
inline Float toFloat(Int i) noexcept { return _mm256_cvtepi32_ps(i.v); }
} // namespace tarvo::detail::avx2
