/*
 * Checks that a processor with a single program ignores program changes. Random parameter values
 * and the state chunk are recorded as a baseline, then after each pair of program calls the
 * unchanged lambda tests the fixed answers, the values and the chunk against it. The first
 * mismatch is put in the result and stops the loop.
 */
#include "Checks.h"
#include "ParameterValues.h"
#include "host/Instance.h"

namespace host::validation
{
namespace
{
bool fixedAnswers(juce::AudioProcessor& proc, Result& result, const juce::String& when)
{
    if (proc.getNumPrograms() != 1)
        return result.fail(when + "getNumPrograms() is " + juce::String(proc.getNumPrograms()) + ", not 1");
    if (proc.getCurrentProgram() != 0)
        return result.fail(when + "getCurrentProgram() is " + juce::String(proc.getCurrentProgram()) + ", not 0");
    // Indexes 1 and 5 lie past the only program, and must give an empty name as index 0 does.
    for (const int index : { 0, 1, 5 })
        if (const auto name = proc.getProgramName(index); name.isNotEmpty())
            return result.fail(when + "getProgramName(" + juce::String(index) + ") is \"" + name + "\", not empty");
    return true;
}
} // namespace

// One program with no name; choosing or renaming a program changes nothing.
Result programs(Context& ctx)
{
    Result result;
    Instance instance(2, 0, ctx.settings.makeProcessor);
    instance.prepare(48000.0, 512);
    auto& proc = instance.processor();
    // Random values make a reset visible: with the defaults in place, a program change that
    // restored them would go unnoticed.
    randomise(proc, ctx.random);
    const auto values = plainValues(proc);
    const auto chunk = instance.saveState();

    const auto unchanged = [&](const juce::String& when)
    {
        if (!fixedAnswers(proc, result, when))
            return false;
        if (const auto difference = firstDifference(proc, values); difference.isNotEmpty())
            return result.fail(when + difference);
        // The chunks are compared whole, so saving the same state twice has to give identical
        // data.
        if (instance.saveState() != chunk)
            return result.fail(when + "the state chunk changed");
        return true;
    };

    int calls = 0;
    // This first call, before any program change, shows that the baseline holds by itself, so a
    // later difference can be put down to the program calls.
    if (unchanged({}))
        for (const int index : { 0, 3, 1, ctx.random.nextInt(100) })
        {
            proc.setCurrentProgram(index);
            proc.changeProgramName(index, "Renamed");
            calls += 2;
            if (!unchanged("after setCurrentProgram(" + juce::String(index) + ") and changeProgramName: "))
                break;
        }

    result.what = "programs: 1 program, current 0, empty names; " + juce::String(calls)
                  + " program changes and renames change nothing";
    return result;
}
} // namespace host::validation
