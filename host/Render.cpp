#include "Render.h"

#include "plugin/MeterLevel.h"
#include "plugin/PluginProcessor.h"

namespace host
{
namespace
{
void copyPadded(const juce::AudioBuffer<float>* source, int sourceStart, juce::AudioBuffer<float>& block,
                int firstChannel, int numChannels, int numSamples)
{
    for (int ch = 0; ch < numChannels; ++ch)
    {
        auto* dest = block.getWritePointer(firstChannel + ch);
        const int available = source == nullptr ? 0
                                                : juce::jlimit(0, numSamples, source->getNumSamples() - sourceStart);
        if (available > 0)
            juce::FloatVectorOperations::copy(dest, source->getReadPointer(ch % source->getNumChannels(), sourceStart),
                                              available);
        juce::FloatVectorOperations::clear(dest + available, numSamples - available);
    }
}
} // namespace

RenderReport render(Instance& instance, const juce::AudioBuffer<float>& input,
                    const juce::AudioBuffer<float>* sidechain, juce::AudioBuffer<float>& output,
                    const RenderOptions& options)
{
    auto& proc = instance.processor();
    const int mainChannels = instance.mainChannels();
    const int sidechainChannels = instance.bufferChannels() - mainChannels;
    const int length = input.getNumSamples();
    const int latency = proc.getLatencySamples();
    const int skip = options.compensate ? latency : 0;

    RenderReport report;
    report.latencySamples = latency;
    report.inputPeakDb = orvel::meterDb(input.getMagnitude(0, length));

    output.setSize(mainChannels, length);
    juce::AudioBuffer<float> block(instance.bufferChannels(), options.blockSize);
    const auto* orvel = dynamic_cast<const OrvlAudioProcessor*>(&proc);
    const int total = length + skip;

    for (int pos = 0; pos < total; pos += options.blockSize)
    {
        const int n = std::min(options.blockSize, total - pos);
        block.setSize(block.getNumChannels(), n, false, false, true);
        copyPadded(&input, pos, block, 0, mainChannels, n);
        copyPadded(sidechain, pos, block, mainChannels, sidechainChannels, n);

        instance.process(block);
        if (orvel != nullptr)
            report.largestReductionDb = std::min(report.largestReductionDb, orvel->gainReductionDb.load());

        // Block sample i is output sample pos + i - skip.
        const int from = std::max(0, skip - pos);
        if (n > from)
            for (int ch = 0; ch < mainChannels; ++ch)
                output.copyFrom(ch, pos + from - skip, block, ch, from, n - from);

        if (options.progress)
            options.progress(static_cast<double>(pos + n) / total);
    }

    report.outputPeakDb = orvel::meterDb(output.getMagnitude(0, length));
    return report;
}
} // namespace host
