/*
 * Paints an editor into an image and stores an image as a PNG file, reporting failures as a
 * juce::Result with a message.
 */
#include "EditorImage.h"

#include "presets/FileReplacement.h"

namespace host
{
juce::Image paintEditor(juce::Component& editor)
{
    return editor.createComponentSnapshot(editor.getLocalBounds(), true, 1.0f);
}

juce::Result writePng(const juce::Image& image, const juce::File& file)
{
    // Encoded in memory first, so a failed encoding returns before the target file is touched.
    juce::MemoryOutputStream png;
    if (!juce::PNGImageFormat().writeImageToStream(image, png))
        return juce::Result::fail("cannot encode the image as PNG");
    if (file.isDirectory())
        return juce::Result::fail(file.getFullPathName() + ": is a folder");
    orvel::FileReplacement replacement(file);
    replacement.createStream()->write(png.getData(), png.getDataSize());
    if (!replacement.swapIn())
        return juce::Result::fail(file.getFullPathName() + ": cannot write the file");
    return juce::Result::ok();
}
} // namespace host
