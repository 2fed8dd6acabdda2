#include "tarvo/FirKernels.h"

// Built for AVX-512 (see CMakeLists.txt), like the model's own AVX-512 kernels.
#if TARVO_X86_64
#include "tarvo/LanesAvx512.h"

#include "LaneMathsEvaluate.h"

namespace tarvo::test
{
void evaluateAvx512(MathFunction function, const float* in, float* out, int count)
{
    evaluateOver<detail::avx512::Float>(function, in, out, count);
    _mm256_zeroupper();
}
} // namespace tarvo::test
#endif
