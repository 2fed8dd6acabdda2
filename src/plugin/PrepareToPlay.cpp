#include "PluginProcessor.h"

void OrvlAudioProcessor::prepareToPlay(double sampleRate, int samplesPerBlock)
{
    model.sampleRate = sampleRate;
    monoScratch.setSize(2, samplesPerBlock);
}
