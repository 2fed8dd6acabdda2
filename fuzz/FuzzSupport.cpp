#include "FuzzSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "presets/PresetManager.h"

namespace fuzz
{
namespace
{
// Never started. While any timer exists the framework keeps its timer thread,
// which every processor's parameter state would otherwise start and stop again.
struct IdleTimer : juce::Timer
{
    void timerCallback() override {}
};
} // namespace

void startFramework()
{
    // Never shut down: at exit the framework's own statics may be gone before these.
    static const auto* framework = new juce::ScopedJuceInitialiser_GUI();
    static const auto* timer = new IdleTimer();
    juce::ignoreUnused(framework, timer);
}

namespace
{
struct TemporaryRoot
{
    // ORVEL_FUZZ_TEMP, when set, holds the folder instead of the system's
    // temporary folder: a crash skips the removal, and the test run clears it.
    TemporaryRoot()
        : folder(juce::File(juce::SystemStats::getEnvironmentVariable(
                                "ORVEL_FUZZ_TEMP",
                                juce::File::getSpecialLocation(juce::File::tempDirectory).getFullPathName()))
                     .getChildFile("orvl-fuzz-" + juce::Uuid().toString()))
    {
        const auto home = folder.getChildFile("home");
        if (!home.createDirectory())
            fail("cannot create the temporary home");
        setenv("HOME", home.getFullPathName().toRawUTF8(), 1);
        if (!PresetManager::presetsFolder().isAChildOf(home))
            fail("the presets folder does not follow HOME");
    }
    ~TemporaryRoot() { folder.deleteRecursively(); }

    juce::File folder;
};
} // namespace

const juce::File& temporaryRoot()
{
    static const TemporaryRoot root;
    return root.folder;
}

std::vector<float> plainValues(juce::AudioProcessor& proc)
{
    std::vector<float> values;
    for (auto* param : proc.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*>(param))
            values.push_back(ranged->convertFrom0to1(ranged->getValue()));
    return values;
}

juce::String outOfRange(juce::AudioProcessor& proc)
{
    for (auto* param : proc.getParameters())
    {
        const float value = param->getValue();
        if (!std::isfinite(value) || value < 0.0f || value > 1.0f)
            return param->getName(64) + " is " + juce::String(value);
    }
    return {};
}

juce::String changed(juce::AudioProcessor& proc, const std::vector<float>& before)
{
    const auto after = plainValues(proc);
    for (size_t i = 0; i < after.size() && i < before.size(); ++i)
        if (!juce::exactlyEqual(after[i], before[i]))
            return proc.getParameters()[static_cast<int>(i)]->getName(64) + " went from " + juce::String(before[i], 9)
                   + " to " + juce::String(after[i], 9);
    return after.size() == before.size() ? juce::String() : juce::String("the parameters changed in number");
}

void fail(const juce::String& what)
{
    std::fprintf(stderr, "\n*** broken promise: %s\n", what.toRawUTF8());
    std::abort();
}
} // namespace fuzz
