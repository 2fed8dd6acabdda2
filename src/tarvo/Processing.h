#pragma once

#include "FirKernels.h"
#include "Model.h"
#include "TargetKernels.h"

namespace tarvo::detail
{
// Model::process, one sample after another in the written order of the steps,
// with the target stage one lane at a time. The chunked path must match it
// bit for bit.
void processInOrder(Model& m, float* left, float* right, const float* scLeft, const float* scRight, int numSamples) noexcept;

// The kernels of one lane width: plain, SSE2, AVX2 or AVX-512.
struct PathKernels
{
    FirKernel fir;
    TargetKernel targets;
};

// The widest this CPU runs.
PathKernels widestKernels() noexcept;

// The same results, computed a chunk at a time: the gain-independent
// recursions first, then the targets with the given kernel, then the gain
// recursion, then the low-pass with the given kernel, then the mix.
// Model::process runs it with the widest kernels.
void processChunked(Model& m, float* left, float* right, const float* scLeft, const float* scRight, int numSamples,
                    const PathKernels& kernels) noexcept;

// Puts every state that is NaN or infinite back to its value after reset, so
// that a glitch in the input stops the compressor for one block, not for good.
// Both loops run it at the end of each call.
void resetNonFiniteStates(Model& m) noexcept;
} // namespace tarvo::detail
