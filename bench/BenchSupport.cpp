/*
 * Supplies shared benchmark setup: a float mode without denormals, a prepared model, repeatable
 * stereo input and rate counters. A typical benchmark holds the float mode for its scope, pulls
 * one block per pass of its timing loop and adds the counters afterwards. The programme keeps its
 * own read position between blocks.
 */
#include "BenchSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#define BENCH_HAS_MXCSR 1
#endif

namespace bench
{
FlushDenormals::FlushDenormals()
{
#if BENCH_HAS_MXCSR
    saved = _mm_getcsr();
    _mm_setcsr(saved | 0x8040u);  // flush-to-zero and denormals-are-zero
#endif
}

FlushDenormals::~FlushDenormals()
{
#if BENCH_HAS_MXCSR
    _mm_setcsr(saved);
#endif
}

tarvo::Model preparedModel(const tarvo::Params& params)
{
    tarvo::Model m;
    m.params = params;
    m.prepare(kRate);
    return m;
}

tarvo::Params compressing()
{
    tarvo::Params p;
    p.threshold = 0.6f;
    p.ratio = 0.7f;
    p.arMode = 2;
    return p;
}

// right takes its length from left, so left must stay declared before right in the struct.
Programme::Programme() : left(static_cast<std::size_t>(kRate)), right(left.size())
{
    std::uint32_t noise = 1;
    for (std::size_t i = 0; i < left.size(); ++i)
    {
        const double t = static_cast<double>(i) / kRate;
        const double envelopeDb = -16.0 + 10.0 * std::sin(6.283185307179586 * 1.5 * t);
        const double amplitude = std::pow(10.0, envelopeDb / 20.0);
        noise = noise * 1664525u + 1013904223u;
        const double hiss = static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
        const double tone = 0.6 * std::sin(6.283185307179586 * 110.0 * t) + 0.3 * std::sin(6.283185307179586 * 1300.0 * t);
        left[i] = static_cast<float>(amplitude * (tone + 0.1 * hiss));
        right[i] = static_cast<float>(amplitude * (0.8 * tone - 0.1 * hiss));
    }
}

void Programme::next(float* l, float* r, int numSamples)
{
    const auto n = static_cast<std::size_t>(numSamples);
    // A block that does not fit restarts at 0 instead of being split: blocks of 512 fit 93 times,
    // and the last 384 samples are skipped. numSamples must not exceed the 48000 samples held.
    if (at + n > left.size())
        at = 0;
    std::copy_n(left.begin() + static_cast<std::ptrdiff_t>(at), n, l);
    std::copy_n(right.begin() + static_cast<std::ptrdiff_t>(at), n, r);
    at += n;
}

void reportPerSample(benchmark::State& state, int samplesPerIteration)
{
    const auto samples = static_cast<double>(samplesPerIteration);
    // The rate is samples times iterations over time, and kInvert turns it over: 512 samples in
    // 1.024 microseconds give 2 ns per sample.
    state.counters["per_sample"] =
        benchmark::Counter(samples, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["realtime"] = benchmark::Counter(samples / kRate, benchmark::Counter::kIsIterationInvariantRate);
}
} // namespace bench
