/*
 * Gives each test a fresh folder that is also its HOME, and removes it with all its files
 * afterwards.
 */
#include "RenderFixture.h"

namespace host_test
{
void RenderFixture::SetUp()
{
    dir.createDirectory();
    oldHome = juce::SystemStats::getEnvironmentVariable("HOME", {});
    // Commands started later inherit this, so it must be set before the first one runs.
    setenv("HOME", dir.getFullPathName().toRawUTF8(), 1);
}

void RenderFixture::TearDown()
{
    setenv("HOME", oldHome.toRawUTF8(), 1);
    dir.deleteRecursively();
}

juce::File RenderFixture::write(const juce::String& name, const juce::AudioBuffer<float>& samples, int bits,
                                double rate)
{
    const auto file = dir.getChildFile(name);
    EXPECT_TRUE(host::writeAudioFile(file, { samples, rate, bits }).wasOk());
    return file;
}

juce::AudioBuffer<float> RenderFixture::read(const juce::File& file)
{
    host::AudioFile audio;
    EXPECT_TRUE(host::readAudioFile(file, audio).wasOk()) << file.getFullPathName();
    return audio.samples;
}

juce::StringArray RenderFixture::listing() const
{
    juce::StringArray files;
    // The size goes into each entry, so comparing two listings also reveals a file that grew or
    // shrank.
    for (const auto& file : dir.findChildFiles(juce::File::findFiles, false))
        files.add(file.getFileName() + " " + juce::String(file.getSize()));
    files.sort(false);
    return files;
}
} // namespace host_test
