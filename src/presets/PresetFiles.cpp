#include "PresetFiles.h"

#include "FileReplacement.h"
#include "PresetNames.h"
#include "plugin/TextReading.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace orvel
{
namespace
{
namespace fs = std::filesystem;

fs::path pathOf(const juce::File& file)
{
#if JUCE_WINDOWS
    return fs::path(file.getFullPathName().toWideCharPointer());
#else
    return fs::path(file.getFullPathName().toStdString());
#endif
}

// The name as text, when the file system's bytes for it are valid text: a
// name that does not survive the trip to text and back names no file the
// store could open again.
std::optional<juce::String> textOf(const fs::path& fileName)
{
    const auto& native = fileName.native();
#if JUCE_WINDOWS
    const juce::String text(native.c_str());
    if (std::wstring(text.toWideCharPointer()) != native)
        return std::nullopt;
#else
    const auto text = juce::String::fromUTF8(native.data(), static_cast<int>(native.size()));
    if (text.toStdString() != native)
        return std::nullopt;
#endif
    return text;
}

// A regular file, or a link to one, that is small enough to be a preset:
// never a FIFO, which would block the read, nor a device, which never ends.
bool isReadableSize(const fs::directory_entry& entry)
{
    std::error_code error;
    if (!entry.is_regular_file(error) || error)
        return false;
    const auto size = entry.file_size(error);
    return !error && size <= static_cast<std::uintmax_t>(maxPresetFileBytes);
}
} // namespace

juce::File presetFileOf(const juce::File& folder, const juce::String& name)
{
    if (!isPresetName(name))
        return {};
    // Joined by hand: the framework's child lookup takes a leading "~" for the home folder.
    return juce::File(folder.getFullPathName() + juce::File::getSeparatorString() + name + ".xml");
}

juce::StringArray presetNamesIn(const juce::File& folder)
{
    juce::StringArray names;
    std::error_code error;
    for (fs::directory_iterator it(pathOf(folder), error), end; !error && it != end; it.increment(error))
    {
        const auto fileName = textOf(it->path().filename());
        if (!fileName || !fileName->endsWith(".xml"))
            continue;
        const auto name = fileName->dropLastCharacters(4);
        if (isPresetName(name) && isReadableSize(*it))
            names.add(name);
    }
    return names;
}

std::unique_ptr<juce::XmlElement> readDocument(const juce::File& file)
{
    std::error_code error;
    if (!isReadableSize(fs::directory_entry(pathOf(file), error)) || error)
        return nullptr;

    // The size is read again as the bytes arrive: the file may have grown since.
    juce::FileInputStream in(file);
    if (!in.openedOk())
        return nullptr;
    juce::MemoryBlock bytes;
    if (in.readIntoMemoryBlock(bytes, maxPresetFileBytes + 1) > static_cast<size_t>(maxPresetFileBytes))
        return nullptr;

    // Text the framework's parser cannot take safely counts as not well-formed.
    const auto text = juce::String::createStringFromData(bytes.getData(), static_cast<int>(bytes.getSize()));
    if (!isSafeXmlText(text.toRawUTF8(), static_cast<int>(text.getNumBytesAsUTF8())))
        return nullptr;
    return juce::XmlDocument::parse(text);
}

bool writeWhole(const juce::XmlElement& document, const juce::File& file)
{
    FileReplacement replacement(file);
    {
        const auto out = replacement.createStream();
        document.writeTo(*out, {});
    }
    return replacement.swapIn();
}
} // namespace orvel
