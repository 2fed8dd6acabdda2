/*
 * Runs the validate command and judges it by its exit code and printed lines. The first test
 * counts the lines of each verdict and holds them against the closing counts and the exit code,
 * which is 0 without failures and 1 with them. The second expects exit code 2 for arguments the
 * command refuses.
 */
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <optional>

#include "host/validation/Validation.h"
#include "support/RunOrvel.h"

namespace
{
// The counts of a closing line "N passed, N failed", if it is one.
std::optional<std::pair<int, int>> countsOf(const juce::String& line)
{
    const auto passed = line.upToFirstOccurrenceOf(" passed, ", false, false);
    const auto failed = line.fromFirstOccurrenceOf(" passed, ", false, false).upToLastOccurrenceOf(" failed", false, false);
    const auto isCount = [](const juce::String& text) { return text.isNotEmpty() && text.containsOnly("0123456789"); };
    // Building the line again from its two counts rejects extra text: "12 passed, 3 failed now"
    // also yields 12 and 3, but does not equal "12 passed, 3 failed".
    if (!isCount(passed) || !isCount(failed) || line != passed + " passed, " + failed + " failed")
        return std::nullopt;
    return std::pair { passed.getIntValue(), failed.getIntValue() };
}

struct Run
{
    int exitCode;
    juce::StringArray lines;
};

Run orvel(const juce::StringArray& args)
{
    const auto run = testsupport::runOrvel(args);
    // Trailing line breaks are cut first, so the last entry is the last line with text, where the
    // counts are expected.
    return { run.exitCode, juce::StringArray::fromLines(run.output.trimEnd()) };
}

TEST(ValidateCommand, PrintsALinePerCheckThenTheCountsAndExitsByThem)
{
    const auto run = orvel({ "validate", "--strictness", "1", "--skip-gui" });
    // At least one check line and the two lines that close the output. The indexing below relies
    // on it.
    ASSERT_GE(run.lines.size(), 3) << run.lines.joinIntoString("\n");

    int passes = 0, failures = 0, skips = 0;
    for (int i = 0; i < run.lines.size() - 2; ++i)
    {
        const auto& line = run.lines[i];
        passes += line.startsWith("PASS  ") ? 1 : 0;
        failures += line.startsWith("FAIL  ") ? 1 : 0;
        skips += line.startsWith("SKIP  ") ? 1 : 0;
        EXPECT_TRUE(line.startsWith("PASS  ") || line.startsWith("FAIL  ") || line.startsWith("SKIP  ")) << line;
    }
    int editorChecks = 0;
    for (const auto& check : host::validation::registry())
        editorChecks += check.needsGui ? 1 : 0;
    // Without an editor check in the registry, the comparison below would hold as 0 equals 0 and
    // prove nothing.
    EXPECT_GT(editorChecks, 0);
    EXPECT_EQ(skips, editorChecks) << "the checks of the editor are skipped with --skip-gui";

    const auto& last = run.lines[run.lines.size() - 1];
    const auto counts = countsOf(last);
    ASSERT_TRUE(counts.has_value()) << last;
    EXPECT_EQ(counts->first, passes);
    EXPECT_EQ(counts->second, failures);
    EXPECT_EQ(run.exitCode, failures == 0 ? 0 : 1);
}

TEST(ValidateCommand, RefusesArgumentsItDoesNotTake)
{
    // The strictness values 0 and 11 are both out of range, and --seed comes once without a value
    // and once with one that is not a number.
    const juce::StringArray wrong[] = {
        { "validate", "--strictness", "0" }, { "validate", "--strictness", "11" }, { "validate", "--seed" },
        { "validate", "--seed", "x" },       { "validate", "--gui" },
    };
    for (const auto& args : wrong)
        EXPECT_EQ(orvel(args).exitCode, 2) << args.joinIntoString(" ");
}
} // namespace
