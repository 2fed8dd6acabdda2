#include "InstanceSettings.h"

#include "host/Parameters.h"
#include "plugin/PluginProcessor.h"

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
        preset = args.valueOf(option);
    else
        return false;
    return true;
}

juce::Result InstanceSettings::applyTo(juce::AudioProcessor& proc) const
{
    if (state != juce::File())
    {
        juce::MemoryBlock chunk;
        if (!state.loadFileAsData(chunk))
            return juce::Result::fail(state.getFullPathName() + ": cannot read the state file");
        proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    }
    if (preset.isNotEmpty())
    {
        auto& presets = dynamic_cast<OrvlAudioProcessor&>(proc).presetManager;
        const auto names = presets.allNames();
        if (!names.contains(preset))
            return juce::Result::fail("no preset named '" + preset + "'; the presets are "
                                      + names.joinIntoString(", "));
        presets.load(preset);
    }
    for (const auto& setting : settings)
    {
        if (!setting.contains("="))
            return juce::Result::fail("--set " + setting + ": write it as id=value");
        const auto result = host::setParameterById(proc, setting.upToFirstOccurrenceOf("=", false, false).trim(),
                                                   setting.fromFirstOccurrenceOf("=", false, false));
        if (result.failed())
            return result;
    }
    return juce::Result::ok();
}
} // namespace cli
