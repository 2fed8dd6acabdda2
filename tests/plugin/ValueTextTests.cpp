/*
 * Pins down the exact text that each formatter gives for a knob position from 0 to 1. One
 * parameterised test body runs once per row of the table, calling the row's function and comparing
 * the whole string. The rows sit close to the points where the text changes its sign, its wording
 * or its rounding, so a small shift in a curve shows up here. A separate test covers the length
 * argument.
 */
#include <gtest/gtest.h>

#include "plugin/ValueTexts.h"

namespace
{
using TextFn = juce::String (*)(float, int);

// One row of the table. The name is kept as text beside the pointer because a function pointer
// would print only as an address in a failure message.
struct TextCase
{
    const char* function;
    TextFn fn;
    float input;
    const char* text;
};

class ValueText : public testing::TestWithParam<TextCase>
{
};

TEST_P(ValueText, GivesTheExactText)
{
    const auto& c = GetParam();
    EXPECT_EQ(c.fn(c.input, 100).toStdString(), c.text) << c.function << "(" << c.input << ")";
}

using namespace orvel;

INSTANTIATE_TEST_SUITE_P(
    AllFunctions, ValueText,
    testing::Values(
        TextCase { "fmtGain", fmtGain, 0.0f, "-64.0 dB" }, TextCase { "fmtGain", fmtGain, 0.01f, "-64.0 dB" },
        TextCase { "fmtGain", fmtGain, 0.05f, "-56.8 dB" }, TextCase { "fmtGain", fmtGain, 0.11f, "-46.0 dB" },
        TextCase { "fmtGain", fmtGain, 0.165f, "-28.0 dB" }, TextCase { "fmtGain", fmtGain, 0.3299f, "-0.0 dB" },
        TextCase { "fmtGain", fmtGain, 0.33f, "+0.0 dB" }, TextCase { "fmtGain", fmtGain, 0.3301f, "+0.0 dB" },
        TextCase { "fmtGain", fmtGain, 0.5f, "+8.5 dB" }, TextCase { "fmtGain", fmtGain, 0.595f, "+15.0 dB" },
        TextCase { "fmtGain", fmtGain, 0.93f, "+30.0 dB" }, TextCase { "fmtGain", fmtGain, 0.99f, "+30.9 dB" },
        TextCase { "fmtGain", fmtGain, 1.0f, "+31.0 dB" },
        TextCase { "fmtThreshold", fmtThreshold, 0.0f, "Off" },
        TextCase { "fmtThreshold", fmtThreshold, 0.0049f, "Off" },
        TextCase { "fmtThreshold", fmtThreshold, 0.005f, "2.0" },
        TextCase { "fmtThreshold", fmtThreshold, 0.01f, "2.0" },
        TextCase { "fmtThreshold", fmtThreshold, 0.05f, "1.6" },
        TextCase { "fmtThreshold", fmtThreshold, 0.2199f, "0.0" },
        TextCase { "fmtThreshold", fmtThreshold, 0.22f, "0.0" },
        TextCase { "fmtThreshold", fmtThreshold, 0.2201f, "-0.0" },
        TextCase { "fmtThreshold", fmtThreshold, 0.275f, "-5.0" },
        TextCase { "fmtThreshold", fmtThreshold, 0.5f, "-18.5" },
        TextCase { "fmtThreshold", fmtThreshold, 0.93f, "-40.0" },
        TextCase { "fmtThreshold", fmtThreshold, 1.0f, "-41.0" },
        TextCase { "fmtRatio", fmtRatio, 0.0f, "2.0:1" }, TextCase { "fmtRatio", fmtRatio, 0.0099f, "2.1:1" },
        TextCase { "fmtRatio", fmtRatio, 0.5f, "6.0:1" }, TextCase { "fmtRatio", fmtRatio, 0.75f, "8.0:1" },
        TextCase { "fmtRatio", fmtRatio, 1.0f, "10.0:1" },
        TextCase { "fmtDial", fmtDial, 0.0f, "0.0" }, TextCase { "fmtDial", fmtDial, 0.5f, "5.0" },
        TextCase { "fmtDial", fmtDial, 0.75f, "7.5" }, TextCase { "fmtDial", fmtDial, 1.0f, "10.0" },
        TextCase { "fmtParallel", fmtParallel, 0.0f, "0 % wet" },
        TextCase { "fmtParallel", fmtParallel, 0.005f, "0 % wet" },
        TextCase { "fmtParallel", fmtParallel, 0.0051f, "1 % wet" },
        TextCase { "fmtParallel", fmtParallel, 0.015f, "2 % wet" },
        TextCase { "fmtParallel", fmtParallel, 0.125f, "12 % wet" },
        TextCase { "fmtParallel", fmtParallel, 0.375f, "38 % wet" },
        TextCase { "fmtParallel", fmtParallel, 0.625f, "62 % wet" },
        TextCase { "fmtParallel", fmtParallel, 1.0f, "100 % wet" }));

TEST(ValueTextLength, IgnoresTheRequestedLength)
{
    // The text has eight characters and only four are asked for. It must come back whole, since a
    // shortened number could be misread.
    EXPECT_EQ(fmtGain(1.0f, 4), "+31.0 dB");
    EXPECT_EQ(fmtParallel(1.0f, 2), "100 % wet");
}
} // namespace
