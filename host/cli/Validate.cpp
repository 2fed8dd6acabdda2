/*
 * Runs the plug-in's checks for one command line: the options become a settings object, runAll
 * works from it and hands results to a lambda that prints them as they come, and the totals follow
 * with the elapsed time. A wrong option throws before the first check starts, and the exit code
 * rests on the failure count alone.
 */
#include <iostream>

#include "Arguments.h"
#include "Commands.h"
#include "host/validation/Validation.h"

namespace cli
{
namespace
{
constexpr int kMostStrict = 10;

host::validation::Settings parse(const juce::StringArray& args)
{
    Arguments a(args, "validate");
    host::validation::Settings settings;
    while (!a.done())
    {
        const auto arg = a.take();
        if (arg == "--strictness")
        {
            settings.strictness = a.positiveIntOf(arg);
            // 10 still passes and 11 is refused; main catches the UsageError and prints its
            // message above the usage text.
            if (settings.strictness > kMostStrict)
                throw UsageError { "validate: --strictness goes from 1 to 10, not " + juce::String(settings.strictness) };
        }
        else if (arg == "--seed")
            settings.seed = a.positiveIntOf(arg);
        else if (arg == "--skip-gui")
            settings.skipGui = true;
        else
            a.unknown(arg);
    }
    return settings;
}
} // namespace

int validate(const juce::StringArray& args)
{
    const auto settings = parse(args);
    const double start = juce::Time::getMillisecondCounterHiRes();
    // std::endl flushes after each line, so earlier results stay visible even if a later check
    // takes the process down.
    const auto summary = host::validation::runAll(settings, [](const host::validation::Result& result)
                                                  { std::cout << host::validation::resultLine(result) << std::endl; });
    const double seconds = (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;

    std::cout << "strictness " << settings.strictness << ", seed " << settings.seed << ": "
              << summary.passed + summary.failed << " checks, " << summary.blocks << " blocks in "
              << juce::String(seconds, 1) << " s\n"
              << summary.passed << " passed, " << summary.failed << " failed" << std::endl;
    return summary.failed == 0 ? ok : failed;
}
} // namespace cli
