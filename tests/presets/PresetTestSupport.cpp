/*
 * Gives each test a private home folder, plain-value access to the parameters and a way to write
 * preset files byte for byte. The fixture declares the home before the processor, so HOME is
 * already redirected when the processor is built and is restored after it is destroyed.
 */
#include "presets/PresetTestSupport.h"

#include "support/PlainValues.h"

#include <cstdlib>

namespace presets_test
{
const char* const kIds[11] = { "gain",   "ratio",     "threshold", "attack", "release", "armode",
                               "meter", "sidechain", "lowcut",    "parallel", "bypass" };

TemporaryHome::TemporaryHome()
    : home(juce::File::getSpecialLocation(juce::File::tempDirectory)
               .getChildFile("orvl-presets-" + juce::Uuid().toString()))
{
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (const auto* previous = std::getenv("HOME"))
        previousHome = juce::String::fromUTF8(previous);
    home.createDirectory();
    // The framework reads HOME anew for every special location.
    setenv("HOME", home.getFullPathName().toRawUTF8(), 1);
}

TemporaryHome::~TemporaryHome()
{
    // An empty optional means HOME was not set at all, which differs from being set to an empty
    // string.
    if (previousHome)
        setenv("HOME", previousHome->toRawUTF8(), 1);
    else
        unsetenv("HOME");
    home.deleteRecursively();
}

float plainValue(OrvlAudioProcessor& proc, const juce::String& id)
{
    // There is no null check, so the id must be one the processor knows.
    auto* param = proc.apvts.getParameter(id);
    return param->convertFrom0to1(param->getValue());
}

void setPlainValue(OrvlAudioProcessor& proc, const juce::String& id, float value)
{
    testsupport::setPlain(proc.apvts, id, value);
}

Values allValues(OrvlAudioProcessor& proc)
{
    Values values;
    for (const auto* id : kIds)
        values[id] = plainValue(proc, id);
    return values;
}

void setValues(OrvlAudioProcessor& proc, const Values& values)
{
    for (const auto& [id, value] : values)
        setPlainValue(proc, id, value);
}

juce::File writePresetFile(const juce::String& name, const juce::String& text)
{
    const auto folder = PresetManager::presetsFolder();
    folder.createDirectory();
    // Joined by hand: the framework's child lookup takes a leading "~" for the home folder.
    const auto file = juce::File(folder.getFullPathName() + "/" + name + ".xml");
    // appendData adds to what is there, so an old file of the same name must go first. The text's
    // UTF-8 bytes are written unchanged.
    file.deleteFile();
    file.create();
    file.appendData(text.toRawUTF8(), text.getNumBytesAsUTF8());
    return file;
}

void PresetTest::SetUp()
{
    // Guard before anything is written: the folder must lie in the temporary home.
    ASSERT_TRUE(PresetManager::presetsFolder().isAChildOf(home.folder()));
}
} // namespace presets_test
