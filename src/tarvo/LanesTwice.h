#pragma once

#include <cstdint>

// Two vectors of lanes side by side as one. The maths run on both halves in
// one stream of instructions, two independent chains that the CPU overlaps:
// the functions are long chains of dependent steps, and one vector alone
// leaves the arithmetic units waiting. Each lane computes exactly what it
// computes alone.
namespace tarvo::detail::twice
{
template <class F>
struct Float;

template <class F>
struct Mask
{
    using Half = decltype(F(0.0f) < F(0.0f));
    Half lo;
    Half hi;

    friend bool allOf(Mask m) noexcept { return allOf(m.lo) && allOf(m.hi); }
};

template <class F>
struct Int
{
    using Half = decltype(bitsOf(F(0.0f)));
    Half lo;
    Half hi;

    Int(Half l, Half h) noexcept : lo(l), hi(h) {}
    Int(std::int32_t x) noexcept : lo(x), hi(x) {}

    friend Int operator+(Int a, Int b) noexcept { return { a.lo + b.lo, a.hi + b.hi }; }
    friend Int operator-(Int a, Int b) noexcept { return { a.lo - b.lo, a.hi - b.hi }; }
    friend Int operator&(Int a, Int b) noexcept { return { a.lo & b.lo, a.hi & b.hi }; }
    friend Int shiftLeft(Int a, int bits) noexcept { return { shiftLeft(a.lo, bits), shiftLeft(a.hi, bits) }; }
    friend Int shiftRight(Int a, int bits) noexcept { return { shiftRight(a.lo, bits), shiftRight(a.hi, bits) }; }
    friend Float<F> floatOfBits(Int i) noexcept { return { floatOfBits(i.lo), floatOfBits(i.hi) }; }
    friend Float<F> toFloat(Int i) noexcept { return { toFloat(i.lo), toFloat(i.hi) }; }
};

template <class F>
struct Float
{
    static constexpr int width = 2 * F::width;
    F lo;
    F hi;

    Float(F l, F h) noexcept : lo(l), hi(h) {}
    Float(float x) noexcept : lo(x), hi(x) {}

    static Float load(const float* p) noexcept { return { F::load(p), F::load(p + F::width) }; }
    friend void store(float* p, Float x) noexcept
    {
        store(p, x.lo);
        store(p + F::width, x.hi);
    }

    friend Float operator+(Float a, Float b) noexcept { return { a.lo + b.lo, a.hi + b.hi }; }
    friend Float operator-(Float a, Float b) noexcept { return { a.lo - b.lo, a.hi - b.hi }; }
    friend Float operator*(Float a, Float b) noexcept { return { a.lo * b.lo, a.hi * b.hi }; }
    friend Float operator/(Float a, Float b) noexcept { return { a.lo / b.lo, a.hi / b.hi }; }
    friend Mask<F> operator<(Float a, Float b) noexcept { return { a.lo < b.lo, a.hi < b.hi }; }
    friend Mask<F> operator>(Float a, Float b) noexcept { return { a.lo > b.lo, a.hi > b.hi }; }
    friend Mask<F> operator<=(Float a, Float b) noexcept { return { a.lo <= b.lo, a.hi <= b.hi }; }
    friend Mask<F> operator>=(Float a, Float b) noexcept { return { a.lo >= b.lo, a.hi >= b.hi }; }
    friend Mask<F> operator==(Float a, Float b) noexcept { return { a.lo == b.lo, a.hi == b.hi }; }
    friend Float min(Float a, Float b) noexcept { return { min(a.lo, b.lo), min(a.hi, b.hi) }; }
    friend Float max(Float a, Float b) noexcept { return { max(a.lo, b.lo), max(a.hi, b.hi) }; }
    friend Float select(Mask<F> m, Float yes, Float no) noexcept
    {
        return { select(m.lo, yes.lo, no.lo), select(m.hi, yes.hi, no.hi) };
    }
    friend Int<F> bitsOf(Float x) noexcept { return { bitsOf(x.lo), bitsOf(x.hi) }; }
};

// Four vectors side by side: the target stage's chains are long enough that
// two still leave the units idle.
template <class F>
using Fourfold = Float<Float<F>>;
} // namespace tarvo::detail::twice
