/*
 * Collects the options that set up an instance and applies them to one later. take() only records
 * what the user wrote, though it refuses a missing value or an empty preset name at once.
 * applyTo() does the work and stops at the first failure, which leaves the steps already taken in
 * place on the instance. writeState() is the way back, from a state chunk to a file.
 */
#include "InstanceSettings.h"

#include "Commands.h"
#include "RemoveOnInterrupt.h"
#include "host/Parameters.h"
#include "presets/FileReplacement.h"

namespace cli
{
juce::File fileArg(const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}

bool InstanceSettings::take(const juce::String& option, Arguments& args)
{
    if (option == "--set")
        settings.add(args.valueOf(option));
    else if (option == "--state")
        state = fileArg(args.valueOf(option));
    else if (option == "--preset")
    {
        // An empty name would otherwise pass as no preset at all, and the command as a success.
        preset = args.valueOf(option);
        if (preset.isEmpty())
            throw UsageError { "--preset needs the name of a preset" };
    }
    else
        return false;
    return true;
}

juce::Result InstanceSettings::applyTo(host::Instance& instance) const
{
    auto& proc = instance.processor();
    const auto& plugin = instance.plugin();
    if (state != juce::File())
    {
        juce::MemoryBlock chunk;
        if (!state.existsAsFile() || !state.loadFileAsData(chunk))
            return juce::Result::fail(state.getFullPathName() + ": cannot read the state file");
        // The processor ignores a state it cannot take, as a host's would; the command may not.
        if (!plugin.restoreState(proc, chunk))
            return juce::Result::fail(state.getFullPathName()
                                      + ": the plug-in did not take this state (damaged, or not one of its own)");
    }
    if (preset.isNotEmpty())
    {
        // Checked against the list before loading, so that a misspelt name and a preset that does
        // not load give different messages.
        const auto names = plugin.presetNames(proc);
        if (!names.contains(preset))
            return juce::Result::fail("no preset named '" + preset + "'; the presets are "
                                      + names.joinIntoString(", "));
        if (!plugin.loadPreset(proc, preset))
            return juce::Result::fail("the preset '" + preset + "' did not load: its file is damaged or unreadable");
    }
    for (const auto& setting : settings)
    {
        if (!setting.contains("="))
            return juce::Result::fail("--set " + setting + ": write it as id=value");
        // Splits at the first equals sign only: "id = a=b" gives the id "id" and the value " a=b",
        // since only the id is trimmed here.
        const auto result = host::setParameterById(proc, setting.upToFirstOccurrenceOf("=", false, false).trim(),
                                                   setting.fromFirstOccurrenceOf("=", false, false));
        if (result.failed())
            return result;
    }
    return juce::Result::ok();
}
juce::Result writeState(const juce::File& file, const juce::MemoryBlock& chunk)
{
    if (file.isDirectory())
        return juce::Result::fail(file.getFullPathName() + ": is a folder, not a state file");
    // Declared before the replacement, so it is destroyed after it and signals stay held
    // throughout. The caller must hold no SignalsHeld of its own: they do not nest, and the
    // constructor asserts it.
    const SignalsHeld held;
    orvel::FileReplacement replacement(file);
    replacement.createStream()->write(chunk.getData(), chunk.getSize());
    if (!replacement.swapIn())
        return juce::Result::fail(file.getFullPathName() + ": cannot write the state file; "
                                  + (file.existsAsFile() ? "the old file is kept" : "nothing was written"));
    return juce::Result::ok();
}
} // namespace cli
