#pragma once

#include "tarvo/FirKernels.h"
#include "tarvo/LaneMaths.h"

// Runs one of the model's own maths functions over an array, a vector of
// lanes at a time, for the accuracy and lane-equality tests.
namespace tarvo::test
{
enum class MathFunction
{
    log10,
    log10OfNormal,
    exp,
    log1p,
    log1pOfPositive,
    exp10
};

template <class F>
F evaluate(MathFunction function, F x)
{
    switch (function)
    {
    case MathFunction::log10: return detail::maths::log10(x);
    case MathFunction::log10OfNormal: return detail::maths::log10OfNormal(x);
    case MathFunction::exp: return detail::maths::exp(x);
    case MathFunction::log1p: return detail::maths::log1p(x);
    case MathFunction::log1pOfPositive: return detail::maths::log1pOfPositive(x);
    case MathFunction::exp10: return detail::maths::exp10(x);
    }
    return x;
}

// count is a multiple of F::width.
template <class F>
void evaluateOver(MathFunction function, const float* in, float* out, int count)
{
    for (int i = 0; i < count; i += F::width)
        store(out + i, evaluate(function, F::load(in + i)));
}

using Evaluator = void (*)(MathFunction function, const float* in, float* out, int count);
void evaluatePlain(MathFunction function, const float* in, float* out, int count);
#if TARVO_X86_64
void evaluateSse2(MathFunction function, const float* in, float* out, int count);
// Built for AVX2 and AVX-512: call only when the CPU has them.
void evaluateAvx2(MathFunction function, const float* in, float* out, int count);
void evaluateAvx512(MathFunction function, const float* in, float* out, int count);
#endif
} // namespace tarvo::test
