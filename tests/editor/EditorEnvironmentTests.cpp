/*
 * Sets an environment variable, builds an editor and examines the panel's picture or the preset
 * browser. A small test image goes through a temporary PNG file into the variable, and the panel
 * is then painted and compared pixel by pixel. The scoped variable is declared before the editor
 * it is meant for, so it is in place during building and outlives that editor.
 */
#include <gtest/gtest.h>

#include <optional>

#include "support/OpenEditor.h"
#include "support/ScopedEnvironment.h"

// ORVL_PLATE and ORVL_OPEN_PRESETS, read whenever an editor is built.
namespace
{
// A 40 x 10 plate in three areas: red top left, yellow bottom left, blue right half.
juce::Image threeColourPlate()
{
    juce::Image image(juce::Image::RGB, 40, 10, true);
    juce::Graphics g(image);
    g.fillAll(juce::Colours::blue);
    g.setColour(juce::Colours::red);
    g.fillRect(0, 0, 20, 5);
    g.setColour(juce::Colours::yellow);
    g.fillRect(0, 5, 20, 5);
    return image;
}

// The result is only a path: the TemporaryFile deletes the file when it is destroyed, so it must
// outlive the editor's loading.
juce::File writePlate(const juce::TemporaryFile& file, const juce::Image& image)
{
    juce::FileOutputStream out(file.getFile());
    // FileOutputStream starts at the end of an existing file, so old content is cut off before the
    // PNG is written.
    out.setPosition(0);
    out.truncate();
    EXPECT_TRUE(juce::PNGImageFormat().writeImageToStream(image, out));
    return file.getFile();
}

juce::Image paintPanel(OrvlAudioProcessorEditor& editor)
{
    // Taken at scale 1 in the panel's own bounds, so pixel coordinates equal panel units whatever
    // the size of the window.
    return editor.panel.createComponentSnapshot(editor.panel.getLocalBounds(), true, 1.0f);
}

void expectColour(const juce::Image& image, int x, int y, juce::Colour expected)
{
    const auto c = image.getPixelAt(x, y);
    EXPECT_EQ(c.toDisplayString(false), expected.toDisplayString(false)) << "at " << x << ", " << y;
}

TEST(EditorEnvironment, APlateOfAnotherSizeIsStretchedOverThePanel)
{
    juce::TemporaryFile png(".png");
    const testsupport::ScopedEnvironment plate("ORVL_PLATE", writePlate(png, threeColourPlate()).getFullPathName());
    testsupport::OpenEditor open;
    // The plate keeps the file's own size; the stretching happens in painting.
    ASSERT_EQ(open.editor().panel.plate.getBounds(), juce::Rectangle<int>(0, 0, 40, 10));
    const auto panel = paintPanel(open.editor());
    // The image's halves meet at x 987.5 and y 280 of the 1975 x 560 panel: its aspect is not kept.
    expectColour(panel, 250, 100, juce::Colours::red);
    // One image pixel covers 49.375 x 56 panel units, so (250, 330) lies in column 5, row 5, the
    // first yellow row.
    expectColour(panel, 250, 330, juce::Colours::yellow);
    expectColour(panel, 1700, 330, juce::Colours::blue);
    // Corners and screw places show the plate: no outline, no screws.
    expectColour(panel, 0, 0, juce::Colours::red);
    expectColour(panel, 1974, 559, juce::Colours::blue);
    expectColour(panel, 45, 80, juce::Colours::red);
    expectColour(panel, 1950, 480, juce::Colours::blue);
}

TEST(EditorEnvironment, WithoutAUsablePlateFileTheEmbeddedPlateStays)
{
    testsupport::OpenEditor reference;
    const auto embedded = reference.editor().panel.plate;
    // Makes sure that the comparisons below have a real image to compare with.
    ASSERT_EQ(embedded.getBounds(), juce::Rectangle<int>(0, 0, 1975, 560));

    juce::TemporaryFile text(".png");
    // The name ends in .png but the content does not decode, so the extension alone must not be
    // enough.
    ASSERT_TRUE(text.getFile().replaceWithText("not an image"));
    juce::TemporaryFile image(".png");
    writePlate(image, threeColourPlate());
    const std::optional<juce::String> values[] = {
        std::nullopt,
        juce::String(),
        juce::String("/nonexistent/plate.png"),
        text.getFile().getFullPathName(),
        image.getFile().getFileName(), // a relative path, even to a real image, is no absolute path
    };
    for (const auto& value : values)
    {
        SCOPED_TRACE(value.value_or("(unset)"));
        const testsupport::ScopedEnvironment plate("ORVL_PLATE", value);
        testsupport::OpenEditor open;
        const auto& used = open.editor().panel.plate;
        ASSERT_EQ(used.getBounds(), embedded.getBounds());
        for (const auto& [x, y] : { std::pair { 0, 0 }, { 45, 80 }, { 987, 280 }, { 1974, 559 } })
            EXPECT_EQ(used.getPixelAt(x, y), embedded.getPixelAt(x, y));
    }
}

TEST(EditorEnvironment, OnlyExactlyOneOpensTheBrowserWithTheWindow)
{
    {
        // The block destroys this editor and then its variable before the other values are tried.
        const testsupport::ScopedEnvironment open("ORVL_OPEN_PRESETS", juce::String("1"));
        testsupport::OpenEditor shown;
        auto& editor = shown.editor();
        ASSERT_TRUE(editor.presetPanel.isVisible());
        const auto box = editor.header.nameBox;
        EXPECT_EQ(editor.presetPanel.getPosition(), juce::Point<int>(juce::roundToInt(box.getX()), 7));
        EXPECT_EQ(editor.presetPanel.width, box.getWidth());
        // Its own parent is the panel: 7 units below the header.
        EXPECT_EQ(editor.presetPanel.getParentComponent(), &editor.panel);
    }
    // Near misses: a test for mere presence would accept "0", a number parser "01", and trimming "
    // 1" and "1 ".
    for (const auto* value : { "", "0", "true", "01", " 1", "1 ", "yes" })
    {
        // The quotes make leading and trailing spaces visible in a failure message.
        SCOPED_TRACE(juce::String("'") + value + "'");
        const testsupport::ScopedEnvironment open("ORVL_OPEN_PRESETS", juce::String(value));
        testsupport::OpenEditor closed;
        EXPECT_FALSE(closed.editor().presetPanel.isVisible());
    }
    const testsupport::ScopedEnvironment unset("ORVL_OPEN_PRESETS", std::nullopt);
    testsupport::OpenEditor closed;
    EXPECT_FALSE(closed.editor().presetPanel.isVisible());
}
} // namespace
