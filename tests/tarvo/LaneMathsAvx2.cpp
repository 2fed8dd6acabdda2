#include "tarvo/FirKernels.h"

// Built for AVX2 (see CMakeLists.txt), like the model's own AVX2 kernel.
#if TARVO_X86_64
#include "tarvo/LanesAvx2.h"

#include "LaneMathsEvaluate.h"

namespace tarvo::test
{
void evaluateAvx2(MathFunction function, const float* in, float* out, int count)
{
    evaluateOver<detail::avx2::Float>(function, in, out, count);
    _mm256_zeroupper();
}
} // namespace tarvo::test
#endif
