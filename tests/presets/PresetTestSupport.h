#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "plugin/PluginProcessor.h"

namespace presets_test
{
// Parameter ids in the processor's order.
extern const char* const kIds[11];

// Plain values by parameter id.
using Values = std::map<juce::String, float>;

// Points HOME at a fresh temporary folder for its lifetime, so the presets
// folder is never the real user's.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    const juce::File& folder() const noexcept { return home; }

private:
    juce::File home;
    std::optional<juce::String> previousHome;
};

float plainValue(OrvlAudioProcessor& proc, const juce::String& id);
void setPlainValue(OrvlAudioProcessor& proc, const juce::String& id, float value);
Values allValues(OrvlAudioProcessor& proc);
void setValues(OrvlAudioProcessor& proc, const Values& values);

// Writes text as a preset file of the presets folder, creating the folder.
juce::File writePresetFile(const juce::String& name, const juce::String& text);

// Every test gets its own home and a processor.
class PresetTest : public testing::Test
{
protected:
    void SetUp() override;

    TemporaryHome home;
    OrvlAudioProcessor proc;
    PresetManager& presets = proc.presetManager;
};
} // namespace presets_test
