// Any bytes as a host's state chunk: restoring must not crash and must leave
// every parameter in its range, and a chunk the plug-in then saves itself must
// restore to exactly what it saved.
#include <climits>
#include <cstdint>

#include "FuzzSupport.h"
#include "plugin/PluginProcessor.h"

namespace
{
void restore(OrvlAudioProcessor& proc, const juce::MemoryBlock& chunk)
{
    proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
}

juce::MemoryBlock save(OrvlAudioProcessor& proc)
{
    juce::MemoryBlock chunk;
    proc.getStateInformation(chunk);
    return chunk;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startFramework();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > INT_MAX)
        return 0;

    OrvlAudioProcessor proc;
    proc.setStateInformation(data, static_cast<int>(size));
    if (const auto wrong = fuzz::outOfRange(proc); wrong.isNotEmpty())
        fuzz::fail("a state chunk put a parameter outside its range: " + wrong);

    // The first save may tidy up what a damaged chunk left; from then on a
    // saved state must come back as it was.
    restore(proc, save(proc));
    const auto values = fuzz::plainValues(proc);
    const auto name = proc.presetManager.currentName();
    restore(proc, save(proc));
    if (const auto difference = fuzz::changed(proc, values); difference.isNotEmpty())
        fuzz::fail("a saved state restores other values: " + difference);
    if (proc.presetManager.currentName() != name)
        fuzz::fail("a saved state restores the preset name \"" + proc.presetManager.currentName() + "\" instead of \""
                   + name + "\"");
    return 0;
}
