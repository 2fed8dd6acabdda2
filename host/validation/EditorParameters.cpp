/*
 * Checks that an open editor follows parameter changes made on other threads. Each round draws new
 * values, sends them from two threads at once, lets the message loop run and then compares the
 * editor with one opened on a second instance that was given the same values beforehand. The fresh
 * editor serves as the reference, so no expected pictures are stored. The first control that
 * differs ends the run.
 */
#include <thread>
#include <vector>

#include "Checks.h"
#include "ParameterValues.h"
#include "Signals.h"
#include "editor/PluginEditor.h"
#include "host/editor/MessageLoop.h"

namespace host::validation
{
namespace
{
struct Control
{
    const char* name;
    juce::Component* component;
};

// Two editors are compared index by index, so the order here must be the same for both. The
// pointers are borrowed from the editor and hold only while it lives.
std::vector<Control> controlsOf(OrvlAudioProcessorEditor& e)
{
    return { { "gainKnob", e.gainKnob.get() },         { "ratioKnob", e.ratioKnob.get() },
             { "thresholdKnob", e.thresholdKnob.get() }, { "attackKnob", e.attackKnob.get() },
             { "releaseKnob", e.releaseKnob.get() },   { "parallelKnob", e.parallelKnob.get() },
             { "meterSwitch", e.meterSwitch.get() },   { "arModeSwitch", e.arModeSwitch.get() },
             { "lowCutLever", e.lowCutLever.get() },   { "sidechainLever", e.sidechainLever.get() },
             { "bypassLamp", e.bypassLamp.get() } };
}

juce::Image pictureOf(juce::Component& c)
{
    // Drawn at scale 1, so pictures of two controls of equal size can be compared pixel by pixel.
    return c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
}

bool samePixels(const juce::Image& a, const juce::Image& b)
{
    // Different sizes count as different pictures, which also keeps the loops below inside both
    // images.
    if (a.getBounds() != b.getBounds())
        return false;
    const juce::Image::BitmapData pa(a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData pb(b, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (pa.getPixelColour(x, y) != pb.getPixelColour(x, y))
                return false;
    return true;
}

// The first control of the open editor that shows something else than the same
// control of an editor opened afresh on the same values.
juce::String firstStaleControl(OrvlAudioProcessorEditor& open, OrvlAudioProcessorEditor& fresh)
{
    const auto shown = controlsOf(open);
    const auto expected = controlsOf(fresh);
    for (size_t i = 0; i < shown.size(); ++i)
    {
        auto* slider = dynamic_cast<juce::Slider*>(shown[i].component);
        auto* freshSlider = dynamic_cast<juce::Slider*>(expected[i].component);
        // The exact comparison comes first because it can name both values; the pictures then
        // cover switches and lamps, and sliders whose value is right but whose drawing is old.
        if (slider != nullptr && freshSlider != nullptr && slider->getValue() != freshSlider->getValue())
            return juce::String(shown[i].name) + " stands at " + juce::String(slider->getValue()) + ", not at "
                   + juce::String(freshSlider->getValue());
        if (!samePixels(pictureOf(*shown[i].component), pictureOf(*expected[i].component)))
            return juce::String(shown[i].name) + " shows another value than a new editor on the same values";
    }
    return {};
}

// One round of a host's automation: part of the values arrive on the audio thread
// before its block, the rest on a thread of the host's own, both at once.
void changeFromTwoThreads(Instance& instance, const std::vector<float>& values, const std::vector<bool>& onAudio,
                          juce::AudioBuffer<float>& block, juce::Random& noise)
{
    const auto& params = instance.processor().getParameters();
    // Splits the parameters by flag, so each is written by one thread and its final value doesn't
    // depend on timing. With flags true, false, true the audio side sets 0 and 2, and the host
    // side sets 1.
    const auto setSome = [&](bool audioSide)
    {
        for (size_t i = 0; i < values.size(); ++i)
            if (onAudio[i] == audioSide)
                params[static_cast<int>(i)]->setValueNotifyingHost(values[i]);
    };
    std::thread audio([&]
                      {
                          setSome(true);
                          fillNoise(block, noise);
                          instance.process(block);
                      });
    // Started without waiting for the audio side, so these changes may land before, during or
    // after the block.
    std::thread host([&] { setSome(false); });
    // Both threads use the caller's vectors and buffer by reference, so they must have ended
    // before this returns.
    audio.join();
    host.join();
}
} // namespace

Result editorParameters(Context& ctx)
{
    Result result;
    const int rounds = ctx.times(5);
    result.what = "editor parameters: " + juce::String(rounds)
                  + " rounds of changes from the audio thread and a host thread, each control showing its new "
                    "value once the message loop ran (headless, where no pointer hovers)";

    Instance instance(2, 0, ctx.settings.makeProcessor);
    instance.prepare(48000.0, 256);
    instance.openView();
    auto* editor = dynamic_cast<OrvlAudioProcessorEditor*>(instance.view());
    if (editor == nullptr)
    {
        result.fail("the processor made no faceplate editor");
        return result;
    }

    auto& proc = instance.processor();
    const auto count = static_cast<size_t>(proc.getParameters().size());
    juce::AudioBuffer<float> block(instance.bufferChannels(), 256);
    // The noise is drawn on the audio thread, so it has a generator of its own, apart from the one
    // that draws the values here.
    juce::Random noise(ctx.random.nextInt64());
    for (int round = 1; round <= rounds; ++round)
    {
        std::vector<float> values(count);
        // Both threads just read these flags. Writing them from two threads would not do, since
        // vector<bool> packs several into one byte.
        std::vector<bool> onAudio(count);
        for (size_t i = 0; i < count; ++i)
        {
            values[i] = ctx.random.nextFloat();
            onAudio[i] = ctx.random.nextBool();
        }
        changeFromTwoThreads(instance, values, onAudio, block, noise);
        ++result.blocks;
        // Changes made on other threads reach the controls through the message loop, so without
        // this the editor would be compared before it could update.
        dispatchPendingMessages();

        Instance twin(2, 0, ctx.settings.makeProcessor);
        twin.prepare(48000.0, 256);
        const auto& twinParams = twin.processor().getParameters();
        // Copies what the processor now holds instead of the drawn values, so a parameter that
        // snaps to steps is compared like with like. This comes before the view opens, so that the
        // new editor starts out on these values.
        for (int i = 0; i < twinParams.size(); ++i)
            twinParams[i]->setValueNotifyingHost(proc.getParameters()[i]->getValue());
        twin.openView();
        auto* fresh = dynamic_cast<OrvlAudioProcessorEditor*>(twin.view());
        if (fresh == nullptr)
        {
            result.fail("a second instance made no faceplate editor");
            break;
        }
        if (const auto stale = firstStaleControl(*editor, *fresh); stale.isNotEmpty())
        {
            result.fail("round " + juce::String(round) + ": " + stale + ", with " + describeValues(proc));
            break;
        }
    }
    return result;
}
} // namespace host::validation
