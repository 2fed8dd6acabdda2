#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tarvo/Processing.h"

namespace tarvo::test
{
// A kernel, or a set of kernels, of this build, with whether this CPU can run it.
template <class Kernel>
struct KernelCase
{
    const char* name;
    Kernel kernel;
    bool runsHere;
};

template <class Kernel>
void PrintTo(const KernelCase<Kernel>& c, std::ostream* os)
{
    *os << c.name;
}

// Every low-pass kernel.
using FirKernelCase = KernelCase<detail::FirKernel>;
std::vector<FirKernelCase> firKernels();

// Every set of kernels of one lane width the chunked path can run with.
using PathKernelCase = KernelCase<detail::PathKernels>;
std::vector<PathKernelCase> pathKernels();

// Names the instances of a suite over either kind of case.
template <class Case>
std::string kernelName(const testing::TestParamInfo<Case>& c)
{
    return c.param.name;
}
} // namespace tarvo::test
