/*
 * Lists the plain kernel and, on x86-64, the SSE2 and AVX ones; SSE2 needs no check, since every
 * x86-64 CPU has it.
 */
#include "FirKernelCases.h"

namespace tarvo::test
{
std::vector<FirKernelCase> firKernels()
{
    std::vector<FirKernelCase> all { { "plain", detail::firPlain, true } };
#if TARVO_X86_64
    all.push_back({ "sse2", detail::firSse2, true });
    all.push_back({ "avx", detail::firAvx, detail::cpuHasAvx() });
#endif
    return all;
}

std::string firKernelName(const testing::TestParamInfo<FirKernelCase>& c)
{
    return c.param.name;
}

void PrintTo(const FirKernelCase& c, std::ostream* os)
{
    *os << c.name;
}
} // namespace tarvo::test
