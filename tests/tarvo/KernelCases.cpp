/*
 * Lists the kernels that parameterised suites can run over, each with the CPU check that decides
 * whether it may run. The plain and SSE2 entries need none, as every x86-64 CPU has SSE2.
 */
#include "KernelCases.h"

namespace tarvo::test
{
std::vector<FirKernelCase> firKernels()
{
    std::vector<FirKernelCase> all { { "plain", detail::firPlain, true } };
#if TARVO_X86_64
    all.push_back({ "sse2", detail::firSse2, true });
    all.push_back({ "avx", detail::firAvx, detail::cpuHasAvx() });
    all.push_back({ "avx512", detail::firAvx512, detail::cpuHasAvx512() });
#endif
    return all;
}

std::vector<PathKernelCase> pathKernels()
{
    std::vector<PathKernelCase> all { { "plain", { detail::firPlain, detail::targetsPlain }, true } };
#if TARVO_X86_64
    all.push_back({ "sse2", { detail::firSse2, detail::targetsSse2 }, true });
    // Checking for AVX2 is enough for firAvx too, since a CPU with AVX2 also has AVX.
    all.push_back({ "avx2", { detail::firAvx, detail::targetsAvx2 }, detail::cpuHasAvx2() });
    all.push_back({ "avx512", { detail::firAvx512, detail::targetsAvx512 }, detail::cpuHasAvx512() });
#endif
    return all;
}
} // namespace tarvo::test
