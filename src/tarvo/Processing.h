#pragma once

#include "FirKernels.h"
#include "Model.h"

namespace tarvo::detail
{
// Model::process, one sample after another in the written order of the steps.
// The reference that the chunked path must match bit for bit.
void processInOrder(Model& m, float* left, float* right, const float* scLeft, const float* scRight, int numSamples) noexcept;

// The same results, computed a chunk at a time: the gain-independent
// recursions first, then the targets, then the gain recursion, then the
// low-pass with the given kernel, then the mix. Model::process runs it with
// the widest kernel.
void processChunked(Model& m, float* left, float* right, const float* scLeft, const float* scRight, int numSamples,
                    FirKernel kernel) noexcept;

// Puts every state that is NaN or infinite back to its value after reset, so
// that a glitch in the input stops the compressor for one block, not for good.
// Both loops run it at the end of each call.
void resetNonFiniteStates(Model& m) noexcept;
} // namespace tarvo::detail
