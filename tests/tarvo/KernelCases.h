#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tarvo/Processing.h"

namespace tarvo::test
{
// Every low-pass kernel of this build, with whether this CPU can run it.
struct FirKernelCase
{
    const char* name;
    detail::FirKernel kernel;
    bool runsHere;
};

std::vector<FirKernelCase> firKernels();
void PrintTo(const FirKernelCase& c, std::ostream* os);

// Every set of kernels of one lane width the chunked path can run with.
struct PathKernelCase
{
    const char* name;
    detail::PathKernels kernels;
    bool runsHere;
};

std::vector<PathKernelCase> pathKernels();
void PrintTo(const PathKernelCase& c, std::ostream* os);

// Names the instances of a suite over either kind of case.
template <class Case>
std::string kernelName(const testing::TestParamInfo<Case>& c)
{
    return c.param.name;
}
} // namespace tarvo::test
