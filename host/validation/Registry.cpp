/*
 * Holds the table of checks that runAll walks from top to bottom and findCheck searches by name,
 * so the order of the entries is the order of the run.
 */
#include "Checks.h"

namespace host::validation
{
const std::vector<Check>& registry()
{
    // Built on the first call and kept until the program ends, so pointers from findCheck stay
    // valid. Entries marked true are left out when GUI checks are skipped.
    static const std::vector<Check> checks {
        { "processing", false, processing },
        { "automation", false, automation },
        { "state", false, stateRestoration },
        { "parameter-fuzz", false, parameterFuzzing },
        { "value-texts", false, valueTexts },
        { "programs", false, programs },
        { "bus-layouts", false, busLayouts },
        { "thread-parameters", false, parametersAcrossThreads },
        { "thread-state", false, stateAcrossThreads },
        { "allocations", false, allocations },
        { "longer-block", false, longerBlock },
        { "bypass", false, bypass },
        { "latency", false, latency },
        { "views", true, views },
        { "editor-parameters", true, editorParameters },
        { "editor-scales", true, editorScales },
        { "editor-pending", true, editorPendingWork },
    };
    return checks;
}

const Check* findCheck(const juce::String& name)
{
    // The name must match exactly, including case; otherwise the result is null.
    for (const auto& check : registry())
        if (name == check.name)
            return &check;
    return nullptr;
}
} // namespace host::validation
