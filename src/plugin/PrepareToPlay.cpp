#include "PluginProcessor.h"

void OrvlAudioProcessor::prepareToPlay(double sampleRate, int samplesPerBlock)
{
    model.sampleRate = sampleRate;

    model.fir.on = model.cal.firOn;
    if (model.fir.on)
        model.fir.design(model.cal.firCutoff, model.cal.firTransition, model.cal.firStopbandDb);

    model.lookahead.prepare(model.cal.lookaheadMs, sampleRate);

    // The last knobs the model was given, with the glides snapped.
    model.setParams(model.params, true);
    model.reset();

    const int latency = model.latencySamples();
    if (latency != getLatencySamples())
        setLatencySamples(latency);

    monoScratch.setSize(2, samplesPerBlock);
}
