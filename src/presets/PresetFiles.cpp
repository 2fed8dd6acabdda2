#include "PresetFiles.h"

#include "plugin/TextReading.h"

namespace orvel
{
juce::File presetFileOf(const juce::File& folder, const juce::String& name)
{
    // "." and ".." name folders; separators of either platform are refused on
    // both, so a name means the same file wherever the preset travels.
    if (name == "." || name == ".." || name.containsAnyOf("/\\"))
        return {};

    const auto fileName = name + ".xml";
    const auto file = folder.getChildFile(fileName);
    const bool directlyInside = file.getParentDirectory() == folder && file.getFileName() == fileName;
    return directlyInside ? file : juce::File();
}

std::unique_ptr<juce::XmlElement> readDocument(const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData(bytes) || bytes.getSize() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return nullptr;

    // Text the framework's parser cannot take safely counts as not well-formed.
    const auto text = juce::String::createStringFromData(bytes.getData(), static_cast<int>(bytes.getSize()));
    if (!isSafeXmlText(text.toRawUTF8(), static_cast<int>(text.getNumBytesAsUTF8())))
        return nullptr;
    return juce::XmlDocument::parse(text);
}

bool writeWhole(const juce::XmlElement& document, const juce::File& file)
{
    juce::MemoryOutputStream text;
    document.writeTo(text, {});

    const juce::TemporaryFile temp(file);
    {
        juce::FileOutputStream out(temp.getFile());
        if (!out.openedOk() || !out.write(text.getData(), text.getDataSize()))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    // FileOutputStream reports a short write (a full disk) as no error at all.
    if (temp.getFile().getSize() != static_cast<juce::int64>(text.getDataSize()))
        return false;

    return temp.overwriteTargetFileWithTemporary();
}
} // namespace orvel
