#include <gtest/gtest.h>

#include <limits>

#include "support/OpenEditor.h"

// The window's size from the stored scale, and the scale it stores back.
namespace
{
struct SizeCase
{
    float stored;
    int width;
    int height;
};

TEST(EditorSize, OpensAtTheSizeOfTheStoredScale)
{
    const SizeCase cases[] = {
        { 0.55f, 1086, 348 },                                   // the processor's default
        { 0.01f, 1086, 348 },                                   // not above 0.01: the default
        { 0.0f, 1086, 348 },
        { -0.5f, 1086, 348 },
        { std::numeric_limits<float>::quiet_NaN(), 1086, 348 }, // not a number: the default
        { 0.011f, 494, 158 },                                   // above 0.01: limited to 0.25
        { 0.2f, 494, 158 },
        { 0.25f, 494, 158 },
        { 0.5f, 988, 316 },
        { 1.0f, 1975, 633 },
        { 1.5f, 1975, 633 },
        { std::numeric_limits<float>::infinity(), 1975, 633 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        testsupport::OpenEditor open(c.stored);
        EXPECT_EQ(open.editor().getWidth(), c.width);
        EXPECT_EQ(open.editor().getHeight(), c.height);
        EXPECT_FLOAT_EQ(open.processor().editorScale.load(), static_cast<float>(c.width) / 1975.0f);
    }
}

TEST(EditorSize, TheStoredScaleReopensAtTheSameSize)
{
    testsupport::OpenEditor open;
    EXPECT_EQ(open.processor().editorScale.load(), 1086.0f / 1975.0f); // 0.549873...
    open.reopen();
    EXPECT_EQ(open.editor().getWidth(), 1086);
    EXPECT_EQ(open.editor().getHeight(), 348);
    EXPECT_EQ(open.processor().editorScale.load(), 1086.0f / 1975.0f);
}

TEST(EditorSize, HeaderAndPanelCoverTheWindowAtEverySize)
{
    for (const float stored : { 0.25f, 0.55f, 0.8f, 1.0f })
    {
        SCOPED_TRACE(stored);
        testsupport::OpenEditor open(stored);
        auto& editor = open.editor();
        const auto s = static_cast<float>(editor.getWidth()) / 1975.0f;
        const auto header = editor.getLocalArea(&editor.header, editor.header.getLocalBounds().toFloat());
        const auto panel = editor.getLocalArea(&editor.panel, editor.panel.getLocalBounds().toFloat());
        EXPECT_NEAR(header.getY(), 0.0f, 1e-3f);
        EXPECT_NEAR(header.getWidth(), static_cast<float>(editor.getWidth()), 1e-3f);
        EXPECT_NEAR(header.getBottom(), 73.0f * s, 1e-3f);
        EXPECT_NEAR(panel.getY(), 73.0f * s, 1e-3f);
        EXPECT_NEAR(panel.getWidth(), static_cast<float>(editor.getWidth()), 1e-3f);
        // The window height is rounded; the face ends within half a pixel of it.
        EXPECT_NEAR(panel.getBottom(), static_cast<float>(editor.getHeight()), 0.5f);
        // Scaling keeps the design bounds: no child is laid out again.
        EXPECT_EQ(editor.panel.getBounds(), juce::Rectangle<int>(0, 73, 1975, 560));
        EXPECT_EQ(editor.vu.getBounds(), juce::Rectangle<int>(1478, 40, 420, 232));
    }
}

TEST(EditorSize, HostResizesKeepTheAspectRatioAndLimits)
{
    struct Case
    {
        int askedWidth, askedHeight, width, height;
    };
    // The corner resizer and a host that asks first both go through the constrainer.
    for (const auto& c : { Case { 3000, 1000, 1975, 633 }, Case { 100, 100, 493, 158 }, Case { 1501, 481, 1501, 481 } })
    {
        SCOPED_TRACE(c.askedWidth);
        testsupport::OpenEditor open;
        auto& editor = open.editor();
        editor.setBoundsConstrained({ 0, 0, c.askedWidth, c.askedHeight });
        EXPECT_EQ(editor.getWidth(), c.width);
        EXPECT_EQ(editor.getHeight(), c.height);
        EXPECT_FLOAT_EQ(open.processor().editorScale.load(), static_cast<float>(c.width) / 1975.0f);
    }
}
} // namespace
