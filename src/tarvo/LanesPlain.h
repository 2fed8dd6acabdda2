#pragma once

#include <cstdint>
#include <cstring>

// One lane: the plain path and the in-order loop. Every operation is the one
// the vector lanes perform, with their rules for NaN and for ties, so a value
// computed here carries the same bits as in any lane of a vector.
namespace tarvo::detail::plain
{
struct Mask
{
    bool on;
};

struct Int
{
    std::int32_t v;
    Int(std::int32_t x) noexcept : v(x) {}
};

struct Float
{
    static Float load(const float* p) noexcept;
    static constexpr int width = 1;
    float v;
    Float(float x) noexcept : v(x) {}
};

inline Float Float::load(const float* p) noexcept { return *p; }
inline void store(float* p, Float x) noexcept { *p = x.v; }

inline Float operator+(Float a, Float b) noexcept { return a.v + b.v; }
inline Float operator-(Float a, Float b) noexcept { return a.v - b.v; }
inline Float operator*(Float a, Float b) noexcept { return a.v * b.v; }
inline Float operator/(Float a, Float b) noexcept { return a.v / b.v; }
inline Mask operator<(Float a, Float b) noexcept { return { a.v < b.v }; }
inline Mask operator>(Float a, Float b) noexcept { return { a.v > b.v }; }
inline Mask operator<=(Float a, Float b) noexcept { return { a.v <= b.v }; }
inline Mask operator>=(Float a, Float b) noexcept { return { a.v >= b.v }; }
inline Mask operator==(Float a, Float b) noexcept { return { a.v == b.v }; }
// As the vector instructions: the second operand when either is NaN.
inline Float min(Float a, Float b) noexcept { return a.v < b.v ? a : b; }
inline Float max(Float a, Float b) noexcept { return a.v > b.v ? a : b; }
inline Float select(Mask m, Float yes, Float no) noexcept { return m.on ? yes : no; }
inline bool allOf(Mask m) noexcept { return m.on; }

// Integer lanes wrap on overflow, as the vector ones do.
inline Int operator+(Int a, Int b) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a.v) + static_cast<std::uint32_t>(b.v));
}
inline Int operator-(Int a, Int b) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a.v) - static_cast<std::uint32_t>(b.v));
}
inline Int operator&(Int a, Int b) noexcept { return a.v & b.v; }
inline Int shiftLeft(Int a, int bits) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a.v) << bits);
}
// Arithmetic: the sign fills the top bits.
inline Int shiftRight(Int a, int bits) noexcept
{
    const auto u = static_cast<std::uint32_t>(a.v) >> bits;
    const std::uint32_t sign = a.v < 0 ? ~(~0u >> bits) : 0u;
    return static_cast<std::int32_t>(u | sign);
}

inline Int bitsOf(Float x) noexcept
{
    std::int32_t i = 0;
    std::memcpy(&i, &x.v, sizeof i);
    return i;
}
inline Float floatOfBits(Int i) noexcept
{
    float f = 0.0f;
    std::memcpy(&f, &i.v, sizeof f);
    return f;
}
// Exact for the small integers the maths converts.
inline Float toFloat(Int i) noexcept { return static_cast<float>(i.v); }
} // namespace tarvo::detail::plain
