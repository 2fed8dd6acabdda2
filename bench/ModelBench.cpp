#include "BenchSupport.h"

#include <string>

#include "tarvo/Processing.h"
#include "tarvo/Reference.h"

namespace
{
using Path = void (*)(tarvo::Model&, float*, float*, const float*, const float*, int);

void reference(tarvo::Model& m, float* l, float* r, const float* scL, const float* scR, int n)
{
    tarvo::detail::processWithLibraryMaths(m, l, r, scL, scR, n);
}

void process(tarvo::Model& m, float* l, float* r, const float* scL, const float* scR, int n)
{
    m.process(l, r, scL, scR, n);
}

#if TARVO_X86_64
// The paths of CPUs without AVX-512, and without any AVX.
void avx2(tarvo::Model& m, float* l, float* r, const float* scL, const float* scR, int n)
{
    tarvo::detail::processChunked(m, l, r, scL, scR, n, { tarvo::detail::firAvx, tarvo::detail::targetsAvx2 });
}

void sse2(tarvo::Model& m, float* l, float* r, const float* scL, const float* scR, int n)
{
    tarvo::detail::processChunked(m, l, r, scL, scR, n, { tarvo::detail::firSse2, tarvo::detail::targetsSse2 });
}
#endif

// One block per iteration, with the per-block setParams the processor makes.
void modelBench(benchmark::State& state, Path path, tarvo::Params params)
{
    const bench::FlushDenormals flush;
    tarvo::Model m = bench::preparedModel(params);
    bench::Programme programme;
    bench::Programme key;
    std::vector<float> left(bench::kBlock), right(bench::kBlock), keyL(bench::kBlock), keyR(bench::kBlock);
    key.next(keyL.data(), keyR.data(), bench::kBlock);
    for (auto _ : state)
    {
        programme.next(left.data(), right.data(), bench::kBlock);
        // The side-chain hears the programme's other side, a block later.
        key.next(keyR.data(), keyL.data(), bench::kBlock);
        m.setParams(params, false);
        path(m, left.data(), right.data(), keyL.data(), keyR.data(), bench::kBlock);
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
        benchmark::ClobberMemory();
    }
    bench::reportPerSample(state, bench::kBlock);
}

tarvo::Params with(void (*change)(tarvo::Params&))
{
    tarvo::Params p = bench::compressing();
    change(p);
    return p;
}

struct Case
{
    const char* name;
    tarvo::Params params;
};

const Case kCases[] = {
    { "default", tarvo::Params {} },
    { "compressing", bench::compressing() },
    { "fix", with([](tarvo::Params& p) { p.arMode = 0; }) },
    { "fixMan", with([](tarvo::Params& p) { p.arMode = 1; }) },
    { "parallelHalf", with([](tarvo::Params& p) { p.parallel = 0.5f; }) },
    { "externalSideChain", with([](tarvo::Params& p) { p.sidechainExt = true; }) },
    { "lowCut", with([](tarvo::Params& p) { p.lowCut = 2; }) },
    { "allTogether", with([](tarvo::Params& p) {
          p.arMode = 1;
          p.parallel = 0.5f;
          p.sidechainExt = true;
          p.lowCut = 2;
          p.gain = 0.6f;
      }) },
};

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

// Per case: the reference first, then the paths held against it.
const bool registered = [] {
    struct Named
    {
        const char* name;
        Path path;
    };
    const Named paths[] = {
        { "reference", reference },
        { "process", process },
#if TARVO_X86_64
        { "avx2", avx2 },
        { "sse2", sse2 },
#endif
    };
    for (const Case& c : kCases)
        for (const Named& p : paths)
            benchmark::RegisterBenchmark((std::string("model/") + c.name + "/" + p.name).c_str(), modelBench, p.path,
                                         c.params);
    return true;
}();
} // namespace
