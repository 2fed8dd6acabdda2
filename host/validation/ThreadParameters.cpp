#include "AudioThread.h"
#include "Checks.h"
#include "ParameterValues.h"

#include <memory>

namespace host::validation
{
// The message thread moves parameters, as an editor or the host's automation
// does, while the audio thread plays; every last value must stick.
// What each value should read back as is taken from an idle twin: reading the
// playing instance itself would race a processor that moves its own values.
Result parametersAcrossThreads(Context& ctx)
{
    Result result;
    Instance instance(2, 0, ctx.settings.makeProcessor);
    instance.prepare(48000.0, 256);
    auto& proc = instance.processor();
    const auto& params = proc.getParameters();
    const std::unique_ptr<juce::AudioProcessor> twin(ctx.settings.makeProcessor());
    const auto& twinParams = twin->getParameters();
    auto last = plainValues(proc);

    juce::String problem;
    int changes = 0;
    {
        AudioThread audio(instance, 256, ctx.random.nextInt64());
        changes = whileAudioRuns(audio, ctx.milliseconds(500.0),
                                 [&]
                                 {
                                     const int index = ctx.random.nextInt(params.size());
                                     const float value = ctx.random.nextFloat();
                                     params[index]->setValueNotifyingHost(value);
                                     twinParams[index]->setValueNotifyingHost(value);
                                     last[static_cast<size_t>(index)] = plainValue(*twinParams[index]);
                                 });
        audio.playOn(2); // the host plays on after the last change
        problem = audio.stop();
        result.blocks = audio.blocks();
    }

    if (problem.isNotEmpty())
        result.fail("the audio thread played " + problem);
    else if (const auto difference = firstDifference(proc, last); difference.isNotEmpty())
        result.fail("after the run " + difference);

    result.what = "thread safety, parameters: " + juce::String(changes) + " parameter changes on the message thread while "
                  + juce::String(result.blocks) + " blocks played";
    return result;
}
} // namespace host::validation
