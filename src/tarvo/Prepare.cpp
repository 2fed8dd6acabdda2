#include "Model.h"

namespace tarvo
{
void Model::prepare(double newSampleRate)
{
    sampleRate = newSampleRate;

    fir.on = cal.firOn;
    if (fir.on)
        fir.design(cal.firCutoff, cal.firTransition, cal.firStopbandDb);

    lookahead.prepare(cal.lookaheadMs, newSampleRate);
    dryDelay.resize(latencySamples());

    // The last knobs the model was given, with the glides snapped.
    setParams(params, true);
    reset();
}
} // namespace tarvo
