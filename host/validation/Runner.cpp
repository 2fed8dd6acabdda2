/*
 * Runs checks and sums up their results: each gets a new Context, a standard exception becomes a
 * failed result, and every outcome is passed to the callback as soon as it is known.
 */
#include "Context.h"

#include <exception>

namespace host::validation
{
bool Result::fail(const juce::String& reason)
{
    // The first reason is kept. An empty one is replaced, since a later call would take it for no
    // failure yet. The constant false lets callers fail and return in one statement.
    if (failure.isEmpty())
        failure = reason.isEmpty() ? juce::String("failed") : reason;
    return false;
}

Result runCheck(const Check& check, const Settings& settings)
{
    Context ctx(settings, check.name);
    try
    {
        return check.run(ctx);
    }
    catch (const std::exception& e)
    {
        Result result { check.name, {}, 0, false };
        result.fail(juce::String("threw ") + e.what());
        return result;
    }
}

Summary runAll(const Settings& settings, const std::function<void(const Result&)>& onResult)
{
    Summary summary;
    for (const auto& check : registry())
    {
        if (check.needsGui && settings.skipGui)
        {
            // A skipped check is reported but counts as neither passed nor failed.
            onResult({ juce::String(check.name) + " (--skip-gui)", {}, 0, true });
            continue;
        }
        const auto result = runCheck(check, settings);
        ++(result.passed() ? summary.passed : summary.failed);
        summary.blocks += result.blocks;
        onResult(result);
    }
    return summary;
}

juce::String resultLine(const Result& result)
{
    if (result.skipped)
        return "SKIP  " + result.what;
    if (result.passed())
        return "PASS  " + result.what;
    return "FAIL  " + result.what + " : " + result.failure;
}
} // namespace host::validation
