// Any bytes as a user preset file, loaded by name: a file that does not load
// changes nothing; one that loads makes its name current; every parameter
// stays in its range either way.
#include <cstdint>

#include "FuzzSupport.h"
#include "plugin/PluginProcessor.h"

namespace
{
juce::File presetFile()
{
    return PresetManager::presetsFolder().getChildFile("fuzz.xml");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startFramework();
    fuzz::temporaryRoot();
    if (!PresetManager::presetsFolder().createDirectory())
        fuzz::fail("cannot create the presets folder");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!presetFile().replaceWithData(data, size))
        fuzz::fail("cannot write the preset file");

    OrvlAudioProcessor proc;
    const auto before = fuzz::plainValues(proc);
    proc.presetManager.load("fuzz");

    const auto name = proc.presetManager.currentName();
    if (name != "fuzz" && name != "Default")
        fuzz::fail("loading a preset file made \"" + name + "\" current");
    if (const auto difference = fuzz::changed(proc, before); name == "Default" && difference.isNotEmpty())
        fuzz::fail("a preset file that did not load changed a parameter: " + difference);
    if (const auto wrong = fuzz::outOfRange(proc); wrong.isNotEmpty())
        fuzz::fail("a preset file put a parameter outside its range: " + wrong);
    return 0;
}
