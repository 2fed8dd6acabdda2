/*
 * Runs the registered checks on the plug-in's own processor, one test for each, and wants them all
 * to pass. The names are read from the registry, so a check added there is tested here too.
 */
#include <gtest/gtest.h>

#include "host/validation/Validation.h"

namespace
{
class PluginCheck : public testing::TestWithParam<std::string>
{
};

// Every check of the registry, on the plug-in's own processor.
TEST_P(PluginCheck, Passes)
{
    const auto* check = host::validation::findCheck(GetParam());
    // Ends the test at once, as the pointer is dereferenced below.
    ASSERT_NE(check, nullptr);
    host::validation::Settings settings;
    settings.strictness = 1;
    const auto result = host::validation::runCheck(*check, settings);
    EXPECT_TRUE(result.passed()) << host::validation::resultLine(result);
}

std::vector<std::string> checkNames()
{
    std::vector<std::string> names;
    for (const auto& check : host::validation::registry())
        names.emplace_back(check.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Validation, PluginCheck, testing::ValuesIn(checkNames()),
                         [](const testing::TestParamInfo<std::string>& item)
                         { return juce::String(item.param).replaceCharacter('-', '_').toStdString(); });
} // namespace
