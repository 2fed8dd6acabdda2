/*
 * Gathers what a plug-in offers into one Description: accepted channel layouts with their ids,
 * parameters, bypass, editor and MIDI use. It makes a processor through the factory and questions
 * it directly.
 */
#include "Description.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{
namespace
{
// The framework's scheme: a base code plus one byte per main bus naming its format.
juce::uint32 pluginId(juce::uint32 base, const StemFormat& in, const StemFormat& out)
{
    // Input index 1 and output index 2 add 0x0102 to the base. Each index must fit in one byte, or
    // ids would collide.
    return base + static_cast<juce::uint32>((in.index << 8) | out.index);
}

std::vector<Configuration> acceptedConfigurations(juce::AudioProcessor& proc)
{
    std::vector<Configuration> configurations;
    // Tries every pairing of input and output; the result follows the order of the known formats.
    for (const auto& in : knownStemFormats())
        for (const auto& out : knownStemFormats())
        {
            juce::AudioProcessor::BusesLayout layout;
            layout.inputBuses.add(in.channels);
            layout.outputBuses.add(out.channels);
            // A layout must have as many buses as the processor to be accepted, so a second input
            // is filled in as mono.
            if (proc.getBusCount(true) > 1)
                layout.inputBuses.add(juce::AudioChannelSet::mono());
            if (proc.checkBusesLayoutSupported(layout))
                configurations.push_back({ in, out, pluginId(0x6a636161, in, out), pluginId(0x6a796161, in, out) });
        }
    return configurations;
}

std::vector<ParameterInfo> parameterInfos(juce::AudioProcessor& proc)
{
    std::vector<ParameterInfo> infos;
    for (auto* param : proc.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*>(param);
        // Parameters without a range are left out, as there would be no limits to report.
        if (ranged == nullptr)
            continue;
        const auto& range = ranged->getNormalisableRange();
        // The default is held as a proportion from 0 to 1 and converted to the parameter's own
        // units: 0.5 on a linear range of 0 to 10 is reported as 5. The text is made from the
        // proportion itself.
        infos.push_back({ ranged->getParameterID(), ranged->getName(1024), range.start, range.end,
                          range.interval, ranged->convertFrom0to1(ranged->getDefaultValue()),
                          ranged->getText(ranged->getDefaultValue(), 1024) });
    }
    return infos;
}
} // namespace

Description describe(const ProcessorFactory& make)
{
    const std::unique_ptr<juce::AudioProcessor> proc(make());
    // Stays empty when there is no bypass parameter or it has no range.
    juce::String bypassId;
    if (auto* bypass = dynamic_cast<juce::RangedAudioParameter*>(proc->getBypassParameter()))
        bypassId = bypass->getParameterID();
    return { buildIdentity(),        acceptedConfigurations(*proc), parameterInfos(*proc), bypassId,
             proc->hasEditor(),      proc->acceptsMidi(),           proc->producesMidi() };
}
} // namespace host
