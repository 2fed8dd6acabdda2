#include "BenchSupport.h"

#include "tarvo/Processing.h"

namespace
{
using Path = void (*)(tarvo::Model&, float*, float*, int);

void inOrder(tarvo::Model& m, float* l, float* r, int n)
{
    tarvo::detail::processInOrder(m, l, r, nullptr, nullptr, n);
}

void process(tarvo::Model& m, float* l, float* r, int n)
{
    m.process(l, r, nullptr, nullptr, n);
}

#if TARVO_X86_64
void chunkedSse2(tarvo::Model& m, float* l, float* r, int n)
{
    tarvo::detail::processChunked(m, l, r, nullptr, nullptr, n, tarvo::detail::firSse2);
}
#endif

// One block per iteration, with the per-block setParams the processor makes.
void modelBench(benchmark::State& state, Path path, tarvo::Params params)
{
    const bench::FlushDenormals flush;
    tarvo::Model m = bench::preparedModel(params);
    bench::Programme programme;
    std::vector<float> left(bench::kBlock), right(bench::kBlock);
    for (auto _ : state)
    {
        programme.next(left.data(), right.data(), bench::kBlock);
        m.setParams(params, false);
        path(m, left.data(), right.data(), bench::kBlock);
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
        benchmark::ClobberMemory();
    }
    bench::reportPerSample(state, bench::kBlock);
}

// The end-of-block check for states that are no longer finite, alone, per
// sample of a block: what it adds to each path above, which runs it too.
void nonFiniteCheck(benchmark::State& state)
{
    tarvo::Model m = bench::preparedModel(bench::compressing());
    for (auto _ : state)
    {
        tarvo::detail::resetNonFiniteStates(m);
        benchmark::ClobberMemory();
    }
    bench::reportPerSample(state, bench::kBlock);
}
BENCHMARK(nonFiniteCheck);

BENCHMARK_CAPTURE(modelBench, inOrder/default, inOrder, tarvo::Params {});
BENCHMARK_CAPTURE(modelBench, process/default, process, tarvo::Params {});
BENCHMARK_CAPTURE(modelBench, inOrder/compressing, inOrder, bench::compressing());
BENCHMARK_CAPTURE(modelBench, process/compressing, process, bench::compressing());
#if TARVO_X86_64
BENCHMARK_CAPTURE(modelBench, chunkedSse2/default, chunkedSse2, tarvo::Params {});
BENCHMARK_CAPTURE(modelBench, chunkedSse2/compressing, chunkedSse2, bench::compressing());
#endif
} // namespace
