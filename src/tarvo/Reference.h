#pragma once

#include "Model.h"

// Not part of the plug-in: the measure that tests and benchmarks hold the
// model's own maths against.
namespace tarvo::detail
{
// The in-order loop with the C library's log10f, expf, log1pf and powf and
// the branches of the written steps.
void processWithLibraryMaths(Model& m, float* left, float* right, const float* scLeft, const float* scRight,
                             int numSamples) noexcept;
} // namespace tarvo::detail
