#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tarvo/FirKernels.h"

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
std::string firKernelName(const testing::TestParamInfo<FirKernelCase>& c);
void PrintTo(const FirKernelCase& c, std::ostream* os);
} // namespace tarvo::test
