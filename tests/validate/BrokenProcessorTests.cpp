/*
 * Runs one named check at a time on a processor chosen by the test and looks at the result. The
 * parameterised test walks the table of broken processors and wants each check to fail with the
 * words of its row. The tests with the sound processor stand beside it as controls, and another
 * shows that the factory really decides which processor the host creates.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Instance.h"
#include "host/validation/Validation.h"
#include "validate/BrokenProcessors.h"

namespace
{
using validate_test::Broken;

// A quick run of one check on instances of the given processor.
host::validation::Result runNamed(const char* name, const host::ProcessorFactory& make)
{
    host::validation::Settings settings;
    settings.strictness = 1;
    settings.makeProcessor = make;
    // EXPECT_NE notes an unknown name but lets the function run on, so the return below tests the
    // pointer again before using it.
    const auto* check = host::validation::findCheck(name);
    EXPECT_NE(check, nullptr) << name;
    return check != nullptr ? host::validation::runCheck(*check, settings) : host::validation::Result {};
}

TEST(ProcessorFactory, TheHostCreatesTheChosenProcessor)
{
    EXPECT_EQ(host::Instance(2, 0, validate_test::makeSoundProcessor).processor().getName(), "Bare");
    // Without a factory the host is back to the plug-in's own processor, so the choice above does
    // not outlive its instance.
    EXPECT_EQ(host::Instance(2, 0).processor().getName(), "Veltrane Orvel");
}

class BrokenProcessor : public testing::TestWithParam<Broken>
{
};

TEST_P(BrokenProcessor, FailsTheCheckMadeForItsFault)
{
    const auto& broken = GetParam();
    const auto result = runNamed(broken.check, broken.make);
    EXPECT_FALSE(result.passed()) << host::validation::resultLine(result);
    EXPECT_THAT(result.failure.toStdString(), testing::HasSubstr(broken.failure))
        << host::validation::resultLine(result);
    EXPECT_TRUE(host::validation::resultLine(result).startsWith("FAIL  "));
}

INSTANTIATE_TEST_SUITE_P(Validation, BrokenProcessor, testing::ValuesIn(validate_test::brokenProcessors()),
                         [](const testing::TestParamInfo<Broken>& item)
                         {
                             // Test names must be unique and may not contain a hyphen. MakesNaN
                             // has two rows, which the check name tells apart: MakesNaN_processing
                             // and MakesNaN_automation.
                             return std::string(item.param.name) + "_"
                                    + juce::String(item.param.check).replaceCharacter('-', '_').toStdString();
                         });

// The control for the fuzzing check: the same bare processor with a sound parameter passes.
TEST(ParameterFuzzing, PassesAProcessorWithASoundParameter)
{
    const auto result = runNamed("parameter-fuzz", validate_test::makeSoundProcessor);
    EXPECT_TRUE(result.passed()) << host::validation::resultLine(result);
}

// The state check on a processor without a preset store still compares every parameter.
TEST(StateRestoration, ChecksTheParametersOfAnyProcessor)
{
    const auto result = runNamed("state", validate_test::makeSoundProcessor);
    EXPECT_FALSE(result.passed()) << "a processor that saves nothing must not pass";
    EXPECT_THAT(result.failure.toStdString(), testing::HasSubstr("sound is"));
}
} // namespace
