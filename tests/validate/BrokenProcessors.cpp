/*
 * Defines processors with one deliberate fault apiece and the table that ties them to the checks
 * meant to catch them. Most derive from the plug-in's processor, let the base class do the real
 * work and spoil a single result before or after it, so the remaining behaviour is that of the
 * plug-in. The faults that lie in a parameter sit in a bare processor instead. The table holds
 * factories, not processors, so a new instance is made whenever a check asks for one.
 */
#include "validate/BrokenProcessors.h"

#include <limits>

#include "editor/PluginEditor.h"
#include "plugin/MeterLevel.h"
#include "plugin/PluginProcessor.h"

namespace validate_test
{
namespace
{
// Longest block, in samples, that AllocatesOnLongBlocks takes without allocating and that the
// buffer of BypassSkipsTheLatency holds.
constexpr int kLargestHostBlock = 1024;

struct MakesNaN : OrvlAudioProcessor
{
    using OrvlAudioProcessor::processBlock;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        OrvlAudioProcessor::processBlock(buffer, midi);
        // Written after the base has run, so the NaN reaches the output without passing through
        // the plug-in's own processing. One sample, the last of channel 0, is enough to be the
        // fault.
        buffer.setSample(0, buffer.getNumSamples() - 1, std::numeric_limits<float>::quiet_NaN());
    }
};

struct MakesSubnormals : OrvlAudioProcessor
{
    using OrvlAudioProcessor::processBlock;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        OrvlAudioProcessor::processBlock(buffer, midi);
        // denorm_min is the smallest float above zero, about 1.4e-45. It goes in after the base
        // call, where nothing in the processing can flush it to zero.
        buffer.setSample(0, 0, std::numeric_limits<float>::denorm_min());
    }
};

// Keeps a copy of each block in memory it allocates then and there.
struct AllocatesEveryBlock : OrvlAudioProcessor
{
    using OrvlAudioProcessor::processBlock;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        // The allocation itself is the fault, so no samples are written to the array. From the
        // second block on, the assignment also frees the array of the block before.
        copy = std::make_unique<float[]>(static_cast<size_t>(buffer.getNumSamples()));
        OrvlAudioProcessor::processBlock(buffer, midi);
    }
    std::unique_ptr<float[]> copy;
};

// Sizes its memory for what a host usually plays, and grows on the audio thread beyond.
struct AllocatesOnLongBlocks : OrvlAudioProcessor
{
    using OrvlAudioProcessor::processBlock;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        // A block of 1024 samples passes without allocating and one of 1025 does not, so the fault
        // stays hidden until a host sends more than the usual length.
        if (buffer.getNumSamples() > kLargestHostBlock)
            copy = std::make_unique<float[]>(static_cast<size_t>(buffer.getNumSamples()));
        OrvlAudioProcessor::processBlock(buffer, midi);
    }
    std::unique_ptr<float[]> copy;
};

struct MisreportsLatency : OrvlAudioProcessor
{
    void prepareToPlay(double sampleRate, int samplesPerBlock) override
    {
        OrvlAudioProcessor::prepareToPlay(sampleRate, samplesPerBlock);
        // Reads the latency back once the base has prepared, so the report ends one sample above
        // whatever the base left there, while the audio is delayed as before.
        setLatencySamples(getLatencySamples() + 1);
    }
};

struct FreezesMetersWhenBypassed : OrvlAudioProcessor
{
    using OrvlAudioProcessor::processBlock;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        // The bypass state and the three meter values are taken before the base call, which may
        // change the meters. When bypassed they are put back afterwards, so the meters stand still
        // while the audio is still what the base made.
        const bool bypassed = bypassParam->load() >= 0.5f;
        const float in = inputLevelDb, out = outputLevelDb, reduction = gainReductionDb;
        OrvlAudioProcessor::processBlock(buffer, midi);
        if (bypassed)
        {
            inputLevelDb = in;
            outputLevelDb = out;
            gainReductionDb = reduction;
        }
    }
};

// Plays on compressed while the host has it bypassed.
struct IgnoresBypass : OrvlAudioProcessor
{
    using OrvlAudioProcessor::processBlock;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        // exchange hands back the host's value and leaves 0 in its place, so the base sees bypass
        // off for this block. The value is stored again below, and between blocks the parameter
        // reads as the host set it.
        const float wanted = bypassParam->exchange(0.0f);
        OrvlAudioProcessor::processBlock(buffer, midi);
        bypassParam->store(wanted);
    }
};

// Bypassed, hands back the block as it came in: early by the latency it reports.
struct BypassSkipsTheLatency : OrvlAudioProcessor
{
    using OrvlAudioProcessor::processBlock;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        // Leaves the block to the base alone when bypass is off, or when the block is longer than
        // the copy buffer was sized for.
        if (bypassParam->load() < 0.5f || buffer.getNumSamples() > kLargestHostBlock)
        {
            OrvlAudioProcessor::processBlock(buffer, midi);
            return;
        }
        // The second argument keeps the memory already held if the block fits, so up to 4 channels
        // of 1024 samples are copied without allocating on the audio thread.
        input.makeCopyOf(buffer, true);
        // The base still runs while bypassed, so its inner state and other meters move on. Its
        // output on the main channels is then replaced by the undelayed input.
        OrvlAudioProcessor::processBlock(buffer, midi);
        float peak = 0.0f;
        for (int ch = 0; ch < getMainBusNumInputChannels(); ++ch)
        {
            buffer.copyFrom(ch, 0, input, ch, 0, buffer.getNumSamples());
            peak = std::max(peak, buffer.getMagnitude(ch, 0, buffer.getNumSamples()));
        }
        // Sets the output meter from the peak of the audio really handed back, so meter and output
        // agree and the missing delay is what remains to be found.
        outputLevelDb = orvel::meterDb(peak);
    }
    juce::AudioBuffer<float> input { 4, kLargestHostBlock };
};

// Treats the program number as a factory preset.
struct ProgramLoadsPreset : OrvlAudioProcessor
{
    void setCurrentProgram(int index) override
    {
        const auto& presets = PresetManager::factory();
        // The modulo wraps the index into the factory list, so an index equal to the list's size
        // loads the first preset again. The list must not be empty.
        presetManager.load(presets[static_cast<size_t>(index) % presets.size()].name);
    }
};

// Answers yes without asking the base, so layouts the plug-in itself would turn down are accepted
// as well.
struct AcceptsAnyLayout : OrvlAudioProcessor
{
    bool isBusesLayoutSupported(const BusesLayout&) const override { return true; }
};

struct ForgetsEditorScale : OrvlAudioProcessor
{
    void setStateInformation(const void* data, int size) override
    {
        OrvlAudioProcessor::setStateInformation(data, size);
        // Runs after the base has restored everything, so 0.55 is what remains whatever was
        // stored. The table looks for this number in the failure, so the two have to change
        // together.
        editorScale = 0.55f;
    }
};

// Saving stays as the base does it and restoring does nothing, so the values in place before the
// call are still there after it. Two rows use this type, one for the plain state check and one for
// its threaded counterpart.
struct IgnoresState : OrvlAudioProcessor
{
    void setStateInformation(const void*, int) override {}
};

// Puts its gain back to the default on every block, whatever the host set.
struct MovesGainItself : OrvlAudioProcessor
{
    using OrvlAudioProcessor::processBlock;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        OrvlAudioProcessor::processBlock(buffer, midi);
        auto* gain = apvts.getParameter("gain");
        // Both calls work in normalised values from 0 to 1, so the default needs no conversion.
        // Coming after the base call, the change lets the block play with the host's gain and then
        // loses it.
        gain->setValueNotifyingHost(gain->getDefaultValue());
    }
};

// Overrides createEditor alone, so whatever else the base says about its editor still stands. The
// two rows that use it expect different words, as each check reports the null editor in its own
// way.
struct NoEditor : OrvlAudioProcessor
{
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
};

// Shows ratios but reads a typed text as the knob position, the framework's default.
std::unique_ptr<juce::AudioProcessorParameter> makeTextAsPositionParameter()
{
    // Maps 0 to "2.0:1", 0.5 to "6.0:1" and 1 to "10.0:1". With no function for the way back, the
    // framework reads the number at the start of the text: "2.0:1" becomes 2, is held to the top
    // of the range at 1, and shows as "10.0:1".
    const auto ratioText = [](float value, int) { return juce::String(value * 8.0f + 2.0f, 1) + ":1"; };
    return std::make_unique<juce::AudioParameterFloat>(
        juce::ParameterID { "ratio", 1 }, "Ratio", juce::NormalisableRange<float> { 0.0f, 1.0f, 0.01f }, 0.5f,
        juce::AudioParameterFloatAttributes().withStringFromValueFunction(ratioText));
}

// Opens its editor at one size, whatever scale was stored.
struct IgnoresStoredScale : OrvlAudioProcessor
{
    juce::AudioProcessorEditor* createEditor() override
    {
        auto* editor = new OrvlAudioProcessorEditor(*this);
        // Comes after the constructor, so it overrides whatever size the editor gave itself from
        // the stored scale. The table quotes 800 x 256 in the expected failure.
        editor->setSize(800, 256);
        return editor;
    }
};

// Its editor's gain knob shows the gain the editor opened with and no later change.
struct FreezesGainKnob : OrvlAudioProcessor
{
    juce::AudioProcessorEditor* createEditor() override
    {
        auto* editor = new OrvlAudioProcessorEditor(*this);
        // Takes over the current gain before the knob is built on this parameter. Both sides are
        // normalised, and as frozenGain runs from 0 to 1 the value goes across unchanged.
        frozenGain.setValueNotifyingHost(apvts.getParameter("gain")->getValue());
        editor->gainKnob = std::make_unique<PanelKnob>(frozenGain, 56.0f, std::vector<PanelKnob::ScaleLabel> {});
        return editor;
    }

    // Never added to the processor, so neither the host nor the plug-in's parameter tree moves it.
    // It is a member, not a local of createEditor, because the knob needs it for as long as the
    // editor lives.
    juce::AudioParameterFloat frozenGain { juce::ParameterID { "frozengain", 1 }, "Frozen gain", 0.0f, 1.0f, 0.5f };
};

// Keeps a copy of each block in memory it allocates then, but only while its editor is open.
struct AllocatesWhileTheEditorIsOpen : OrvlAudioProcessor
{
    struct Editor : OrvlAudioProcessorEditor
    {
        // The reference leads to the processor's flag, so the editor has to be deleted before its
        // processor. The flag is set once the base editor is complete and cleared before the base
        // is torn down.
        Editor(AllocatesWhileTheEditorIsOpen& p) : OrvlAudioProcessorEditor(p), open(p.editorOpen) { open = true; }
        ~Editor() override { open = false; }
        std::atomic<bool>& open;
    };

    juce::AudioProcessorEditor* createEditor() override { return new Editor(*this); }

    using OrvlAudioProcessor::processBlock;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        // Asked anew on each block, so the allocations stop with the first block after the editor
        // has closed. The last array is kept until it is replaced or the processor goes.
        if (editorOpen)
            copy = std::make_unique<float[]>(static_cast<size_t>(buffer.getNumSamples()));
        OrvlAudioProcessor::processBlock(buffer, midi);
    }

    // Atomic because the editor writes it on the message thread while processBlock reads it on the
    // audio thread.
    std::atomic<bool> editorOpen { false };
    std::unique_ptr<float[]> copy;
};

// Reads every text as a value outside the normalised range.
class BadTextParameter : public juce::AudioProcessorParameterWithID
{
public:
    BadTextParameter() : juce::AudioProcessorParameterWithID({ "badtext", 1 }, "Bad text") {}
    float getValue() const override { return value; }
    void setValue(float newValue) override { value = newValue; }
    float getDefaultValue() const override { return 0.0f; }
    juce::String getText(float v, int) const override { return juce::String(v); }
    // Twice the top of the normalised range, whatever the text, so even the text the parameter
    // gives for its own value does not lead back to that value.
    float getValueForText(const juce::String&) const override { return 2.0f; }

private:
    float value = 0.0f;
};

// Gives each struct a function of its own whose address fits the table's make field. The caller
// owns the processor it returns.
template <typename Processor>
juce::AudioProcessor* make()
{
    return new Processor();
}
} // namespace

const std::vector<Broken>& brokenProcessors()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // the tests. A processor may have several rows, but a pair of name and check may appear once,
    // as it forms the test's name.
    static const std::vector<Broken> table {
        { "MakesNaN", make<MakesNaN>, "processing", "is NaN" },
        { "MakesNaN", make<MakesNaN>, "automation", "is NaN" },
        { "MakesSubnormals", make<MakesSubnormals>, "processing", "is subnormal" },
        { "AllocatesEveryBlock", make<AllocatesEveryBlock>, "allocations", "allocations while processing" },
        { "AllocatesOnLongBlocks", make<AllocatesOnLongBlocks>, "longer-block", "allocations while processing after the prepare" },
        { "MisreportsLatency", make<MisreportsLatency>, "latency", "the reported latency is" },
        { "FreezesMetersWhenBypassed", make<FreezesMetersWhenBypassed>, "bypass", "meter reads" },
        { "IgnoresBypass", make<IgnoresBypass>, "bypass", "after bypass the output is still" },
        { "BypassSkipsTheLatency", make<BypassSkipsTheLatency>, "bypass", "off the input delayed by the latency" },
        { "ProgramLoadsPreset", make<ProgramLoadsPreset>, "programs", "after setCurrentProgram(0)" },
        { "AcceptsAnyLayout", make<AcceptsAnyLayout>, "bus-layouts", "was accepted" },
        { "ForgetsEditorScale", make<ForgetsEditorScale>, "state", "the editor scale is 0.55" },
        { "IgnoresState", make<IgnoresState>, "state", "restore 1: " },
        { "IgnoresState", make<IgnoresState>, "thread-state", "right after restore 1," },
        { "MovesGainItself", make<MovesGainItself>, "thread-parameters", "after the run gain is" },
        { "NoEditor", make<NoEditor>, "views", "made no editor" },
        { "TextReadAsPosition", [] { return makeBareProcessor(makeTextAsPositionParameter()); }, "value-texts",
          "ratio: its text \"2.0:1\" reads back as \"10.0:1\"" },
        { "AllocatesWhileTheEditorIsOpen", make<AllocatesWhileTheEditorIsOpen>, "views",
          "allocated in" },
        { "IgnoresStoredScale", make<IgnoresStoredScale>, "editor-scales", "the editor is 800 x 256, not 1086 x 348" },
        { "FreezesGainKnob", make<FreezesGainKnob>, "editor-parameters", "gainKnob stands at" },
        { "NoEditor", make<NoEditor>, "editor-parameters", "made no faceplate editor" },
        { "BadTextParameter", [] { return makeBareProcessor(std::make_unique<BadTextParameter>()); },
          "parameter-fuzz", "badtext: its own text" },
    };
    return table;
}

// GoogleTest finds this overload through the namespace of Broken, so it has to stay in that
// namespace.
void PrintTo(const Broken& broken, std::ostream* os)
{
    *os << broken.name << " against " << broken.check;
}
} // namespace validate_test
