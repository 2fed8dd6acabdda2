#pragma once

// GCC 12's header leaves the unused inputs of some of these operations
// undefined on purpose, and then warns where they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#else
#include <immintrin.h>
#endif

#include <cstdint>

// Sixteen lanes of AVX-512 (the foundation set alone). Only the translation
// units built for AVX-512 include this, and they run only after the run-time
// check. Comparisons give mask registers; a select is one blend.
namespace tarvo::detail::avx512
{
struct Mask
{
    __mmask16 v;
};

struct Int
{
    __m512i v;
    Int(__m512i x) noexcept : v(x) {}
    Int(std::int32_t x) noexcept : v(_mm512_set1_epi32(x)) {}
};

struct Float
{
    static Float load(const float* p) noexcept;
    static constexpr int width = 16;
    __m512 v;
    Float(__m512 x) noexcept : v(x) {}
    Float(float x) noexcept : v(_mm512_set1_ps(x)) {}
};

inline Float Float::load(const float* p) noexcept { return _mm512_loadu_ps(p); }
inline void store(float* p, Float x) noexcept { _mm512_storeu_ps(p, x.v); }

inline Float operator+(Float a, Float b) noexcept { return _mm512_add_ps(a.v, b.v); }
inline Float operator-(Float a, Float b) noexcept { return _mm512_sub_ps(a.v, b.v); }
inline Float operator*(Float a, Float b) noexcept { return _mm512_mul_ps(a.v, b.v); }
inline Float operator/(Float a, Float b) noexcept { return _mm512_div_ps(a.v, b.v); }
inline Mask operator<(Float a, Float b) noexcept { return { _mm512_cmp_ps_mask(a.v, b.v, _CMP_LT_OQ) }; }
inline Mask operator>(Float a, Float b) noexcept { return { _mm512_cmp_ps_mask(a.v, b.v, _CMP_GT_OQ) }; }
inline Mask operator<=(Float a, Float b) noexcept { return { _mm512_cmp_ps_mask(a.v, b.v, _CMP_LE_OQ) }; }
inline Mask operator>=(Float a, Float b) noexcept { return { _mm512_cmp_ps_mask(a.v, b.v, _CMP_GE_OQ) }; }
inline Mask operator==(Float a, Float b) noexcept { return { _mm512_cmp_ps_mask(a.v, b.v, _CMP_EQ_OQ) }; }
inline Float min(Float a, Float b) noexcept { return _mm512_min_ps(a.v, b.v); }
inline Float max(Float a, Float b) noexcept { return _mm512_max_ps(a.v, b.v); }
inline Float select(Mask m, Float yes, Float no) noexcept
{
    return _mm512_mask_blend_ps(m.v, no.v, yes.v);
}
inline bool allOf(Mask m) noexcept { return m.v == 0xffff; }

inline Int operator+(Int a, Int b) noexcept { return _mm512_add_epi32(a.v, b.v); }
inline Int operator-(Int a, Int b) noexcept { return _mm512_sub_epi32(a.v, b.v); }
inline Int operator&(Int a, Int b) noexcept { return _mm512_and_si512(a.v, b.v); }
inline Int shiftLeft(Int a, int bits) noexcept
{
    return _mm512_slli_epi32(a.v, static_cast<unsigned int>(bits));
}
inline Int shiftRight(Int a, int bits) noexcept
{
    return _mm512_srai_epi32(a.v, static_cast<unsigned int>(bits));
}

inline Int bitsOf(Float x) noexcept { return _mm512_castps_si512(x.v); }
inline Float floatOfBits(Int i) noexcept { return _mm512_castsi512_ps(i.v); }
inline Float toFloat(Int i) noexcept { return _mm512_cvtepi32_ps(i.v); }
} // namespace tarvo::detail::avx512
