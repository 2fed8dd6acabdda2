#pragma once

#include <gtest/gtest.h>

#include "host/AudioFiles.h"
#include "support/RunOrvel.h"

namespace host_test
{
// A folder of its own for the files of a test, and a home of its own, since
// the command may list user presets.
class RenderFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    juce::File write(const juce::String& name, const juce::AudioBuffer<float>& samples, int bits = 32,
                     double rate = 48000.0);
    juce::AudioBuffer<float> read(const juce::File& file);
    // Every file in the folder with its size, hidden ones included, sorted.
    juce::StringArray listing() const;

    static testsupport::CommandRun orvel(const juce::StringArray& args) { return testsupport::runOrvel(args); }

    const juce::File dir = juce::File::createTempFile("orvel-render");
    juce::String oldHome;
};
} // namespace host_test
