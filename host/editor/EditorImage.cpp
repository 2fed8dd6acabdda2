#include "EditorImage.h"

namespace host
{
juce::Image paintEditor(juce::Component& editor)
{
    return editor.createComponentSnapshot(editor.getLocalBounds(), true, 1.0f);
}

juce::Result writePng(const juce::Image& image, const juce::File& file)
{
    juce::MemoryOutputStream png;
    if (!juce::PNGImageFormat().writeImageToStream(image, png))
        return juce::Result::fail("cannot encode the image as PNG");
    if (!file.replaceWithData(png.getData(), png.getDataSize()))
        return juce::Result::fail(file.getFullPathName() + ": cannot write the file");
    return juce::Result::ok();
}
} // namespace host
