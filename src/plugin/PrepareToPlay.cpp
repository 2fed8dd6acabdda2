#include "PluginProcessor.h"

void OrvlAudioProcessor::prepareToPlay(double sampleRate, int samplesPerBlock)
{
    model.prepare(sampleRate);

    const int latency = model.latencySamples();
    if (latency != getLatencySamples())
        setLatencySamples(latency);

    monoScratch.setSize(2, samplesPerBlock);
}
