/*
 * Answers the host's plug-in-specific questions by casting the processor to OrvlAudioProcessor on
 * each call. A processor of another type gets a neutral answer instead of an error: default
 * meters, no names, or false.
 */
#include "PluginAccess.h"

#include "plugin/PluginProcessor.h"

namespace host
{
namespace
{
class OrvelAccess final : public PluginAccess
{
public:
    Meters meters(const juce::AudioProcessor& proc) const override
    {
        const auto* orvel = dynamic_cast<const OrvlAudioProcessor*>(&proc);
        if (orvel == nullptr)
            return {};
        // Three separate loads, so they belong to one block only if no block is being processed
        // meanwhile; render reads them between blocks.
        return { orvel->inputLevelDb.load(), orvel->outputLevelDb.load(), orvel->gainReductionDb.load() };
    }

    bool restoreState(juce::AudioProcessor& proc, const juce::MemoryBlock& chunk) const override
    {
        auto* orvel = dynamic_cast<OrvlAudioProcessor*>(&proc);
        if (orvel == nullptr)
            return false;
        // A taken state replaces the whole tree; an ignored one leaves the same tree in place.
        const auto before = orvel->apvts.state;
        proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
        // ValueTree compares identity, not contents, so a replacement tree with equal values still
        // counts as restored. Holding the old tree in before keeps it alive for the comparison.
        return orvel->apvts.state != before;
    }

    juce::StringArray presetNames(juce::AudioProcessor& proc) const override
    {
        auto* orvel = dynamic_cast<OrvlAudioProcessor*>(&proc);
        return orvel != nullptr ? orvel->presetManager.allNames() : juce::StringArray();
    }

    bool loadPreset(juce::AudioProcessor& proc, const juce::String& name) const override
    {
        auto* orvel = dynamic_cast<OrvlAudioProcessor*>(&proc);
        return orvel != nullptr && orvel->presetManager.tryLoad(name);
    }
};
} // namespace

const PluginAccess& orvelAccess()
{
    // Built on the first call and kept until the program ends, so an Instance can hold the
    // reference.
    static const OrvelAccess access;
    return access;
}
} // namespace host
