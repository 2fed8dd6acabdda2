/*
 * Reads three font files by fixed name into typefaces, and turns a line of text into an outline
 * that can be placed by its middle.
 */
#include "Fonts.h"

namespace artgen
{
namespace
{
juce::Typeface::Ptr load(const juce::File& file)
{
    juce::MemoryBlock data;
    // An unreadable file ends as a null typeface, which main tests for before it paints.
    if (! file.loadFileAsData(data))
        return nullptr;
    return juce::Typeface::createSystemTypefaceFor(data.getData(), data.getSize());
}
} // namespace

Fonts loadFonts(const juce::File& folder)
{
    return { load(folder.getChildFile("DejaVuSans-Bold.ttf")),
             load(folder.getChildFile("DejaVuSansCondensed-Bold.ttf")),
             load(folder.getChildFile("DejaVuSerif-Bold.ttf")) };
}

juce::Path centredText(const juce::Typeface::Ptr& typeface, const juce::String& text, float height)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(juce::Font(juce::FontOptions(typeface).withHeight(height)), text, 0.0f, 0.0f);
    juce::Path path;
    glyphs.createPath(path);
    // The text was laid out from x = 0 on a baseline at y = 0, so both axes need shifting.
    const auto centre = path.getBounds().getCentre();
    path.applyTransform(juce::AffineTransform::translation(-centre.x, -centre.y));
    return path;
}
} // namespace artgen
