/*
 * Times the stage that turns detector powers into targets, once per instruction-set path. The law
 * is worked out once from a compressing model before the loop, so only applying it is measured.
 * Each pass then refills the powers from the programme and runs the kernel over them, and the
 * refill counts in the time for every path alike.
 */
#include "BenchSupport.h"

#include "tarvo/TargetKernels.h"

namespace
{
// One path's target stage alone, a chunk of detector powers at a time: the
// powers of the programme, squared and doubled as the detector makes them.
void targetKernel(benchmark::State& state, tarvo::detail::TargetKernel kernel, bool runsHere)
{
    if (!runsHere)
    {
        state.SkipWithError("this CPU cannot run the kernel");
        return;
    }
    const bench::FlushDenormals flush;
    const tarvo::Model m = bench::preparedModel(bench::compressing());
    const tarvo::detail::TargetLaw law = tarvo::detail::targetLawOf(m, m.slopeScale * m.slope);
    bench::Programme programme;
    std::vector<float> left(tarvo::detail::kTargetBlock), right(left.size()), values(left.size());
    for (auto _ : state)
    {
        programme.next(left.data(), right.data(), tarvo::detail::kTargetBlock);
        // The kernel works on this one array, so the powers must be made afresh each pass. A
        // sample of 0.5 gives 0.5. Only the left side is used; right is there because next fills
        // both.
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = 2.0f * left[i] * left[i];
        kernel(law, values.data(), tarvo::detail::kTargetBlock);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    bench::reportPerSample(state, tarvo::detail::kTargetBlock);
}

BENCHMARK_CAPTURE(targetKernel, plain, tarvo::detail::targetsPlain, true)->Name("targets/plain");
#if TARVO_X86_64
BENCHMARK_CAPTURE(targetKernel, sse2, tarvo::detail::targetsSse2, true)->Name("targets/sse2");
BENCHMARK_CAPTURE(targetKernel, avx2, tarvo::detail::targetsAvx2, tarvo::detail::cpuHasAvx2())->Name("targets/avx2");
BENCHMARK_CAPTURE(targetKernel, avx512, tarvo::detail::targetsAvx512, tarvo::detail::cpuHasAvx512())
    ->Name("targets/avx512");
#endif
} // namespace
