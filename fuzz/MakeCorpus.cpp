// Writes the seed corpora: real state chunks and preset files made by the
// plug-in itself, and preset names. Run as: orvel_fuzz_corpus <fuzz/corpus>
#include <iostream>

#include "FuzzSupport.h"
#include "plugin/PluginProcessor.h"
#include "plugin/XmlCheck.h"
#include "support/ChunkEnvelope.h"
#include "support/NestedXml.h"

namespace
{
// Nesting at the deepest a document may go, one level deeper, and far
// deeper, each as the given kind of document.
template <typename Write>
void writeDeep(Write write, const std::string& root, const std::string& attributes)
{
    // Taken from the checker's own constant, so the seeds stay on both sides of the limit if it
    // changes.
    const auto bound = static_cast<int>(orvel::kMaxXmlDepth);
    for (const int depth : { bound, bound + 1, 3000 })
        write(testsupport::nestedXml(root, depth, attributes), "deep-" + juce::String(depth));
}

// Draws one normalised value per parameter from the caller's generator and moves it on, so a
// second call gives other values.
void setAll(OrvlAudioProcessor& proc, juce::Random& random)
{
    for (auto* param : proc.getParameters())
        param->setValueNotifyingHost(random.nextFloat());
}

void writeChunks(const juce::File& folder)
{
    // The fixed seed repeats the same draws on every run. Parameters and editor scales share the
    // generator, so an extra draw changes all the seeds after it.
    juce::Random random(7);
    const auto write = [&](OrvlAudioProcessor& proc, const juce::String& file)
    {
        juce::MemoryBlock chunk;
        proc.getStateInformation(chunk);
        folder.getChildFile(file).replaceWithData(chunk.getData(), chunk.getSize());
    };

    OrvlAudioProcessor fresh;
    write(fresh, "default.chunk");
    // The count runs on through both loops, so the random chunks are numbered after the factory
    // ones, and a new factory preset renames them.
    int n = 0;
    for (const auto& preset : PresetManager::factory())
    {
        OrvlAudioProcessor proc;
        proc.presetManager.load(preset.name);
        // n is still the old count here: factory-1 gets scale 0.4 and factory-2 gets 0.5.
        proc.editorScale = 0.4f + 0.1f * static_cast<float>(n);
        write(proc, "factory-" + juce::String(++n) + ".chunk");
    }
    const char* odd[] = { "Ünïcødé & <xml> \"quotes\"", "", "../outside" };
    for (const char* name : odd)
    {
        OrvlAudioProcessor proc;
        setAll(proc, random);
        // Set straight on the state tree, not through the preset manager, so the chunk carries a
        // name that needs escaping, is empty or looks like a path.
        proc.apvts.state.setProperty("presetName", juce::String::fromUTF8(name), nullptr);
        proc.editorScale = random.nextFloat() * 3.0f;
        write(proc, "random-" + juce::String(++n) + ".chunk");
    }
    writeDeep(
        [&](const std::string& xml, const juce::String& name)
        {
            const auto chunk = testsupport::chunkOf(xml);
            folder.getChildFile(name + ".chunk").replaceWithData(chunk.getData(), chunk.getSize());
        },
        "Orvl", " presetName=\"Deep\"");
}

void writePresetFiles(const juce::File& folder)
{
    juce::Random random(11);
    OrvlAudioProcessor proc;
    // Copies a preset out of the presets folder, so it must already have been saved under that
    // name.
    const auto keep = [&](const juce::String& saved, const juce::String& file)
    {
        PresetManager::presetsFolder().getChildFile(saved + ".xml").copyFileTo(folder.getChildFile(file));
    };
    proc.presetManager.save("Mine");
    keep("Mine", "default.xml");
    // Must follow the first save, which is meant to hold the untouched defaults. The bypassed
    // preset below then builds on these random values.
    setAll(proc, random);
    proc.presetManager.save("Random");
    keep("Random", "random.xml");
    proc.apvts.getParameter("bypass")->setValueNotifyingHost(1.0f);
    proc.presetManager.save("Bypassed");
    keep("Bypassed", "bypassed.xml");
    // Written by hand for cases a save does not give: another root name, a parameter without a
    // value, an unknown id and gain given twice.
    folder.getChildFile("partial.xml")
        .replaceWithText("<?xml version=\"1.0\"?>\n<OTHER><PARAM id=\"gain\" value=\"0.7\"/><PARAM id=\"ratio\"/>"
                         "<PARAM id=\"nope\" value=\"1\"/><PARAM id=\"gain\" value=\"2.5\"/></OTHER>\n");
    writeDeep([&](const std::string& xml, const juce::String& name)
              { folder.getChildFile(name + ".xml").replaceWithText("<?xml version=\"1.0\"?>\n" + xml); },
              "ORVL_PRESET", "");
}

void writeNames(const juce::File& folder)
{
    // These become file contents, not file names, so separators and empty text do no harm here.
    // The files are numbered in this order, so add new names at the end to keep the others in
    // place.
    const char* names[] = { "My Preset", "Default", "default", "", ".", "..", "a/b", "..\\up", "/absolute",
                            "Ünïcødé", "名前", "x.xml", "  spaced  ", "tab\there", "../../outside/canary",
                            "../Sibling/canary", "~", "con" };
    int n = 0;
    for (const char* name : names)
        folder.getChildFile("name-" + juce::String(++n)).replaceWithText(juce::String::fromUTF8(name));
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: orvel_fuzz_corpus <corpus folder>\n";
        return 2;
    }
    fuzz::startFramework();
    // Called for its effect: it points HOME into a temporary folder. It must come before any
    // preset is saved, or writePresetFiles would write into the user's own presets folder.
    fuzz::temporaryRoot();
    // A relative argument is taken from the working directory, and an absolute one is used as it
    // is.
    const auto corpus = juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]);
    const std::pair<const char*, void (*)(const juce::File&)> targets[] = {
        { "state", writeChunks }, { "preset_file", writePresetFiles }, { "preset_name", writeNames }
    };
    for (const auto& [name, write] : targets)
    {
        const auto folder = corpus.getChildFile(name);
        folder.createDirectory();
        write(folder);
    }
    return 0;
}
