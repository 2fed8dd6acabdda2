#include "PluginProcessor.h"

#include <cmath>

#include "MeterLevel.h"

namespace
{
float peakOf(const juce::AudioBuffer<float>& bus, int numSamples)
{
    float peak = 0.0f;
    for (int ch = 0; ch < bus.getNumChannels(); ++ch)
        peak = std::max(peak, bus.getMagnitude(ch, 0, numSamples));
    return peak;
}
} // namespace

void OrvlAudioProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    const int n = buffer.getNumSamples();
    if (n == 0)
        return;

    tarvo::Params params;
    params.gain = gainParam->load();
    params.ratio = ratioParam->load();
    params.threshold = thresholdParam->load();
    params.attack = attackParam->load();
    params.release = releaseParam->load();
    params.arMode = static_cast<std::int32_t>(std::lroundf(armodeParam->load()));
    params.lowCut = static_cast<std::int32_t>(std::lroundf(lowcutParam->load()));
    params.parallel = parallelParam->load();
    params.sidechainExt = sidechainParam->load() > 0.5f;
    params.active = bypassParam->load() < 0.5f;
    model.setParams(params, false);

    auto main = getBusBuffer(buffer, true, 0);

    const float* sidechainLeft = nullptr;
    const float* sidechainRight = nullptr;
    if (getBusCount(true) >= 2 && getChannelCountOfBus(true, 1) > 0)
    {
        const auto sidechain = getBusBuffer(buffer, true, 1);
        if (sidechain.getNumChannels() >= 1)
        {
            sidechainLeft = sidechain.getReadPointer(0);
            sidechainRight = sidechain.getNumChannels() >= 2 ? sidechain.getReadPointer(1) : sidechainLeft;
        }
    }

    float* left = main.getWritePointer(0);
    float* right = nullptr;
    if (main.getNumChannels() >= 2)
    {
        right = main.getWritePointer(1);
    }
    else
    {
        // The model always runs in stereo; a mono bus lends its channel to a scratch right.
        if (monoScratch.getNumSamples() < n)
            monoScratch.setSize(2, n, false, false, true);
        right = monoScratch.getWritePointer(1);
        juce::FloatVectorOperations::copy(right, left, n);
    }

    const float inputPeak = peakOf(main, n);
    model.process(left, right, sidechainLeft, sidechainRight, n);
    const float outputPeak = peakOf(main, n);

    inputLevelDb.store(orvel::meterDb(inputPeak));
    outputLevelDb.store(orvel::meterDb(outputPeak));
    gainReductionDb.store(-20.0f * std::log10(1.0f + model.reduction));
}
