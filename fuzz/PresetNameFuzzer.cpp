// Any text as a preset name given to save, load and remove: nothing may be
// created or deleted anywhere but directly inside the presets folder; a save
// that reports success lists, loads and removes under its name, and any other
// save leaves the presets folder and the current name as they were.
#include <cstdint>

#include "FuzzSupport.h"
#include "plugin/PluginProcessor.h"

namespace
{
// Strict UTF-8 (RFC 3629): what a text field gives, and what the framework's
// strings assume; its own check lets broken sequences through.
bool isUtf8(const std::uint8_t* text, std::size_t size)
{
    static constexpr std::uint32_t smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    for (std::size_t i = 0; i < size;)
    {
        const std::uint32_t lead = text[i];
        const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                                   : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > size)
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k)
        {
            if ((text[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (text[i + k] & 0x3Fu);
        }
        if (length > 1 && (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            return false;
        i += length;
    }
    return true;
}

// Bytes as typed text: UTF-8 when they are, else one character per byte.
juce::String nameFrom(const std::uint8_t* data, std::size_t size)
{
    if (isUtf8(data, size))
        return juce::String::fromUTF8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    juce::String name;
    for (std::size_t i = 0; i < size; ++i)
        name += juce::String::charToString(static_cast<juce::juce_wchar>(data[i]));
    return name;
}

// Everything under the temporary root but the files directly in the presets folder.
juce::StringArray watched()
{
    const auto presets = PresetManager::presetsFolder();
    juce::StringArray paths;
    for (const auto& entry : fuzz::temporaryRoot().findChildFiles(juce::File::findFilesAndDirectories, true, "*",
                                                                  juce::File::FollowSymlinks::no))
        if (entry.isDirectory() || entry.getParentDirectory() != presets)
            paths.add(entry.getFullPathName());
    paths.sort(false);
    return paths;
}

// Files a wayward name could reach: beside the presets folder and beside the home.
void plantCanaries()
{
    const auto presets = PresetManager::presetsFolder();
    for (const auto& folder : { presets.getSiblingFile("Sibling"), fuzz::temporaryRoot().getChildFile("outside") })
    {
        if (!folder.createDirectory())
            fuzz::fail("cannot create a watched folder");
        for (const char* name : { "canary.xml", "canary" })
            if (!folder.getChildFile(name).replaceWithText("canary"))
                fuzz::fail("cannot plant a canary");
    }
    if (!presets.createDirectory())
        fuzz::fail("cannot create the presets folder");
}

const juce::StringArray& expected()
{
    static const juce::StringArray paths = watched();
    return paths;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startFramework();
    fuzz::temporaryRoot();
    plantCanaries();
    expected();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto name = nameFrom(data, size);
    OrvlAudioProcessor proc;
    auto& presets = proc.presetManager;

    const auto check = [&](const char* operation)
    {
        const auto now = watched();
        if (now == expected())
            return;
        juce::StringArray added, removed;
        for (const auto& path : now)
            if (!expected().contains(path))
                added.add(path);
        for (const auto& path : expected())
            if (!now.contains(path))
                removed.add(path);
        fuzz::fail(juce::String(operation) + " of the name \"" + name + "\" created [" + added.joinIntoString(", ")
                   + "] and deleted [" + removed.joinIntoString(", ") + "] outside the presets folder");
    };
    const auto inFolder = [] { return PresetManager::presetsFolder().findChildFiles(juce::File::findFiles, false); };
    const auto before = inFolder();
    const bool saved = presets.save(name);
    check("save");
    const auto stored = presets.currentName();
    if (!saved && (stored != "Default" || inFolder() != before))
        fuzz::fail("a failed save of the name \"" + name + "\" changed the folder or the current name");
    if (saved && !presets.userNames().contains(stored))
        fuzz::fail("the name \"" + stored + "\" saved but does not list");

    // The saved name, suffix included; else the text itself.
    const auto target = saved ? stored : name;
    presets.load("Rap-ish");
    presets.load(target);
    check("load");
    if (saved && presets.currentName() != target)
        fuzz::fail("the name \"" + stored + "\" saved but does not load");

    const bool removed = presets.remove(target);
    check("remove");
    if (saved && (!removed || presets.userNames().contains(stored)))
        fuzz::fail("the name \"" + stored + "\" saved but cannot be removed");

    for (const auto& file : PresetManager::presetsFolder().findChildFiles(juce::File::findFiles, false, "*"))
        file.deleteFile();
    return 0;
}
