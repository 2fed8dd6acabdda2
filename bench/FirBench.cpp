/*
 * Times the model's FIR filter on its own, first sample by sample and then through each block
 * kernel. Both benchmarks take their taps from a model prepared with default parameters and read
 * the same programme in blocks of kBlock, so their per-sample figures can be compared. Copying the
 * programme in is part of the timed loop in both.
 */
#include "BenchSupport.h"

#include "tarvo/FirKernels.h"

namespace
{
// The calibrated filter sample by sample on its rings, summing in tap order.
void firInOrder(benchmark::State& state)
{
    const bench::FlushDenormals flush;
    tarvo::Model m = bench::preparedModel({});
    bench::Programme programme;
    std::vector<float> left(bench::kBlock), right(bench::kBlock);
    for (auto _ : state)
    {
        programme.next(left.data(), right.data(), bench::kBlock);
        for (int i = 0; i < bench::kBlock; ++i)
            m.fir.filterInOrder(left[static_cast<std::size_t>(i)], right[static_cast<std::size_t>(i)]);
        benchmark::DoNotOptimize(left.data());
        benchmark::ClobberMemory();
    }
    bench::reportPerSample(state, bench::kBlock);
}

// The same filter, a block at a time from a linear history, as the model runs it.
void firKernel(benchmark::State& state, tarvo::detail::FirKernel kernel, bool runsHere)
{
    // Leaving before the timing loop keeps a kernel from executing instructions this CPU lacks.
    if (!runsHere)
    {
        state.SkipWithError("this CPU cannot run the kernel");
        return;
    }
    const bench::FlushDenormals flush;
    const tarvo::Model m = bench::preparedModel({});
    const int n = static_cast<int>(m.fir.taps.size());
    // The first output needs the n - 1 samples before it. With 4 taps, say, the buffer would hold
    // 3 + 512 samples and the block would start at index 3.
    const auto history = static_cast<std::size_t>(n - 1);
    bench::Programme programme;
    // The history stays zero throughout: new blocks land behind it and no tail is moved to the
    // front. Each block is thus filtered as if after silence, and carrying history over is not in
    // the figure.
    std::vector<float> xL(history + bench::kBlock, 0.0f), xR = xL;
    std::vector<float> yL(bench::kBlock), yR(bench::kBlock);
    for (auto _ : state)
    {
        programme.next(xL.data() + history, xR.data() + history, bench::kBlock);
        kernel(m.fir.taps.data(), n, xL.data() + history, xR.data() + history, yL.data(), yR.data(), bench::kBlock);
        benchmark::DoNotOptimize(yL.data());
        benchmark::DoNotOptimize(yR.data());
        benchmark::ClobberMemory();
    }
    bench::reportPerSample(state, bench::kBlock);
}

BENCHMARK(firInOrder)->Name("fir/inOrder");
BENCHMARK_CAPTURE(firKernel, plain, tarvo::detail::firPlain, true)->Name("fir/plain");
#if TARVO_X86_64
BENCHMARK_CAPTURE(firKernel, sse2, tarvo::detail::firSse2, true)->Name("fir/sse2");
BENCHMARK_CAPTURE(firKernel, avx, tarvo::detail::firAvx, tarvo::detail::cpuHasAvx())->Name("fir/avx");
BENCHMARK_CAPTURE(firKernel, avx512, tarvo::detail::firAvx512, tarvo::detail::cpuHasAvx512())->Name("fir/avx512");
#endif
} // namespace
