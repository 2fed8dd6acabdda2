// Run by CTest in a fresh process per case, with ORVL_FONT and ORVL_FONT_SCALE set or
// unset as the case needs and the expected outcome in EXPECTED_FONT_FAMILY and
// EXPECTED_FONT_FACTOR. "<windows-fallback>" names what the Windows rule falls back to
// on this machine.
#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "editor/look/PanelFont.h"

namespace
{
juce::String expectedFamily()
{
    const auto family = juce::SystemStats::getEnvironmentVariable("EXPECTED_FONT_FAMILY", "<missing>");
    if (family != "<windows-fallback>")
        return family;
    return juce::Font::findAllTypefaceNames().contains("Gill Sans MT") ? "Gill Sans MT" : juce::Font::getDefaultSansSerifFontName();
}

TEST(PanelFontOnce, FirstCallFixesFamilyAndFactorForTheProcess)
{
    const auto family = expectedFamily();
    const auto factorText = juce::SystemStats::getEnvironmentVariable("EXPECTED_FONT_FACTOR", {});
    ASSERT_NE(family, "<missing>") << "run through CTest, which sets the expectations";
    ASSERT_TRUE(factorText.isNotEmpty());
    const float factor = factorText.getFloatValue();

    const auto first = panelFont(20.0f, true);
    EXPECT_EQ(first.getTypefaceName(), family);
    EXPECT_TRUE(first.isBold());
    EXPECT_EQ(look::panelFontSettings().family, family);
    EXPECT_FLOAT_EQ(look::panelFontSettings().factor, factor);
    if (factor > 0.0f)
    {
        EXPECT_FLOAT_EQ(first.getHeight(), 20.0f * factor);
    }

    arttest::setEnvironment("ORVL_FONT", "Changed Afterwards");
    arttest::setEnvironment("ORVL_FONT_SCALE", "7");

    const auto later = panelFont(24.0f, false);
    EXPECT_EQ(later.getTypefaceName(), family);
    EXPECT_FALSE(later.isBold());
    EXPECT_FLOAT_EQ(look::panelFontSettings().factor, factor);
    if (factor > 0.0f)
    {
        EXPECT_FLOAT_EQ(later.getHeight(), 24.0f * factor);
    }
}
} // namespace
