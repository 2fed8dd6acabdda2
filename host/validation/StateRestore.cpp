/*
 * Checks that a saved state brings back the parameters and, for OrvlAudioProcessor, the preset
 * name and editor scale as well. One instance serves the whole run: setUp puts it in a random
 * state and returns what it then holds, the state is saved, and a second setUp disturbs it. After
 * the restore, differenceFrom compares the processor with the first reading. The first difference
 * ends both loops.
 */
#include <cmath>

#include "Checks.h"
#include "ParameterValues.h"
#include "host/Instance.h"
#include "plugin/PluginProcessor.h"

namespace host::validation
{
namespace
{
// What a restore must give back.
struct Expected
{
    std::vector<float> values;
    juce::String presetName;
    float editorScale = 0.0f;
};

// The modulo lets the caller pass a restore count that keeps growing: with 10 presets, index 12
// gives preset 2. The list must not be empty.
const char* factoryName(size_t index)
{
    const auto& presets = PresetManager::factory();
    return presets[index % presets.size()].name;
}

// The scale travels as text, so it may come back within float rounding.
bool sameScale(float a, float b)
{
    // nextafter moves one representable float from a towards b, so equal values and direct
    // neighbours pass, while two steps apart or a NaN fails.
    return juce::exactlyEqual(a, b) || juce::exactlyEqual(std::nextafter(a, b), b);
}

// A preset name, every parameter random but one at an end of its range, and a random scale.
Expected setUp(Context& ctx, juce::AudioProcessor& proc, OrvlAudioProcessor* orvl, int param, size_t preset)
{
    Expected expected;
    if (orvl != nullptr)
    {
        orvl->presetManager.load(factoryName(preset));
        // nextFloat stays below 1, so the scale runs from 0.25 to 2; a draw of 0.5 gives 1.125.
        orvl->editorScale = 0.25f + ctx.random.nextFloat() * 1.75f;
        expected.presetName = orvl->presetManager.currentName();
        expected.editorScale = orvl->editorScale;
    }
    randomise(proc, ctx.random);
    // This must follow randomise, which would otherwise overwrite the end value.
    proc.getParameters()[param]->setValueNotifyingHost(ctx.random.nextBool() ? 1.0f : 0.0f);
    // Read back after the changes above, so the comparison uses what the processor reports and not
    // the normalised numbers it was given.
    expected.values = plainValues(proc);
    return expected;
}

juce::String differenceFrom(const Expected& expected, juce::AudioProcessor& proc, OrvlAudioProcessor* orvl)
{
    if (const auto difference = firstDifference(proc, expected.values); difference.isNotEmpty())
        return difference;
    if (orvl == nullptr)
        return {};
    if (orvl->presetManager.currentName() != expected.presetName)
        return "the preset name is \"" + orvl->presetManager.currentName() + "\" instead of \"" + expected.presetName
               + "\"";
    // Nine decimals keep scales that differ by a few float steps apart in the message.
    if (!sameScale(orvl->editorScale, expected.editorScale))
        return "the editor scale is " + juce::String(orvl->editorScale.load(), 9) + " instead of "
               + juce::String(expected.editorScale, 9);
    return {};
}
} // namespace

// For each parameter in turn: a state is saved, everything is changed, and the
// saved state must bring every value back exactly.
Result stateRestoration(Context& ctx)
{
    Result result;
    Instance instance(2, 0, ctx.settings.makeProcessor);
    instance.prepare(48000.0, 512);
    auto& proc = instance.processor();
    auto* orvl = dynamic_cast<OrvlAudioProcessor*>(&proc);
    const int numParams = proc.getParameters().size();

    int restores = 0;
    const int rounds = ctx.times(4);
    for (int round = 0; round < rounds && result.passed(); ++round)
        for (int param = 0; param < numParams && result.passed(); ++param, ++restores)
        {
            const auto preset = static_cast<size_t>(restores);
            const auto expected = setUp(ctx, proc, orvl, param, preset);
            const auto chunk = instance.saveState();
            // The next preset is loaded here, so a restore that left the name alone would show up.
            setUp(ctx, proc, orvl, param, preset + 1);
            instance.restoreState(chunk.getData(), static_cast<int>(chunk.getSize()));
            if (const auto difference = differenceFrom(expected, proc, orvl); difference.isNotEmpty())
                result.fail("restore " + juce::String(restores + 1) + ": " + difference);
        }

    result.what = "state restoration: " + juce::String(restores) + " restores of random states, every parameter exact"
                  + (orvl != nullptr ? ", with the preset name and the editor scale" : "");
    return result;
}
} // namespace host::validation
