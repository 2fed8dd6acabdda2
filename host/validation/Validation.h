#pragma once

#include "host/Instance.h"

#include <functional>
#include <vector>

namespace host::validation
{
struct Settings
{
    int strictness = 5; // 1 to 10: how long and how many times each check runs
    juce::int64 seed = 1969; // fixed, so a run repeats
    bool skipGui = false;
    ProcessorFactory makeProcessor = createPluginFilter; // what every check's instances run
};

// What one check ran, and the first thing that went wrong.
struct Result
{
    juce::String what;
    juce::String failure; // empty when the check passed
    juce::int64 blocks = 0;
    bool skipped = false;

    bool passed() const noexcept { return failure.isEmpty(); }
    // Keeps the first failure only; returns false so a check can stop with it.
    bool fail(const juce::String& reason);
};

class Context;

struct Check
{
    const char* name;
    bool needsGui;
    Result (*run)(Context&);
};

const std::vector<Check>& registry();
const Check* findCheck(const juce::String& name);

// Each check draws from its own random sequence, seeded from the settings and
// its name, so it repeats whatever ran before it. Exceptions count as failures.
Result runCheck(const Check& check, const Settings& settings);

struct Summary
{
    int passed = 0;
    int failed = 0;
    juce::int64 blocks = 0;
};

// Runs the registry in order, handing on each result as soon as it is known.
Summary runAll(const Settings& settings, const std::function<void(const Result&)>& onResult);

// "PASS  what", "FAIL  what : reason" or "SKIP  what".
juce::String resultLine(const Result& result);
} // namespace host::validation
