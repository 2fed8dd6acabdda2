/*
 * Tests the font rules as plain functions, passing in the platform, the variable's value and the
 * list of typefaces, so that both platforms' rules run on any machine. Only the last test touches
 * the real environment. Throughout, an unset variable and one set to an empty string are different
 * inputs.
 */
#include <gtest/gtest.h>

#include <optional>

#include "TestEnvironment.h"
#include "editor/look/PanelFont.h"

namespace
{
using look::FontRule;

// Holds no value, unlike juce::String(), which stands for a variable that is set but empty.
const std::optional<juce::String> unset;

TEST(PanelFontRules, FamilyFollowsEachPlatformsRule)
{
    const juce::StringArray withGill { "Arial", "Gill Sans MT", "Verdana" };
    // Near misses only: other case, a longer name and a shorter one, so just an exact match may
    // count as installed.
    const juce::StringArray withoutGill { "Arial", "gill sans mt", "Gill Sans MT Condensed", "Gill Sans" };
    const auto defaultSans = juce::Font::getDefaultSansSerifFontName();

    // An empty variable is taken literally on macOS and gives an empty family, while Windows
    // treats it like an unset one. "Futura" is in neither list, yet it is accepted: a family named
    // by the variable is not checked against what is installed.
    const struct
    {
        FontRule rule;
        std::optional<juce::String> variable;
        juce::StringArray installed;
        juce::String family;
    } cases[] = {
        { FontRule::macOS, unset, withGill, "Gill Sans" },
        { FontRule::macOS, juce::String(), withGill, "" },
        { FontRule::macOS, juce::String("Futura"), withoutGill, "Futura" },
        { FontRule::windows, juce::String("Futura"), withoutGill, "Futura" },
        { FontRule::windows, unset, withGill, "Gill Sans MT" },
        { FontRule::windows, juce::String(), withGill, "Gill Sans MT" },
        { FontRule::windows, unset, withoutGill, defaultSans },
        { FontRule::windows, juce::String(), {}, defaultSans },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE((c.rule == FontRule::macOS ? "macOS, " : "Windows, ")
                     + (c.variable ? "ORVL_FONT=\"" + *c.variable + "\"" : juce::String("ORVL_FONT unset")));
        EXPECT_EQ(look::panelFontFamily(c.rule, c.variable, [&] { return c.installed; }), c.family);
    }
}

TEST(PanelFontRules, InstalledTypefacesAreListedOnlyWhenNeeded)
{
    // Counts the calls: macOS and a named family settle the answer without the list, and only
    // Windows with nothing named has to ask for it.
    int listings = 0;
    const auto lister = [&] {
        ++listings;
        return juce::StringArray();
    };
    look::panelFontFamily(FontRule::macOS, unset, lister);
    look::panelFontFamily(FontRule::windows, juce::String("Futura"), lister);
    EXPECT_EQ(listings, 0);
    look::panelFontFamily(FontRule::windows, juce::String(), lister);
    EXPECT_EQ(listings, 1);
}

TEST(PanelFontRules, FactorIsTheLeadingNumber)
{
    // Only an unset variable gives the default 1.02. Text that does not begin with a number gives
    // 0, so "1.5x" is 1.5 but "x2" is 0.
    const struct
    {
        std::optional<juce::String> variable;
        float factor;
    } cases[] = {
        { unset, 1.02f },
        { juce::String("2"), 2.0f },
        { juce::String("0.5"), 0.5f },
        { juce::String("1.5x"), 1.5f },
        { juce::String("abc"), 0.0f },
        { juce::String(), 0.0f },
        { juce::String("x2"), 0.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.variable ? "ORVL_FONT_SCALE=\"" + *c.variable + "\"" : juce::String("ORVL_FONT_SCALE unset"));
        EXPECT_FLOAT_EQ(look::panelFontFactor(c.variable), c.factor);
    }
}

TEST(PanelFontRules, EnvironmentValueTellsUnsetFromSet)
{
    // A name of its own keeps the test away from the variables that the panel font reads.
    const char* name = "ORVL_LOOK_TEST_PROBE";
    arttest::unsetEnvironment(name);
    EXPECT_FALSE(look::environmentValue(name).has_value());

    // No empty value here, because on Windows setting a variable to "" removes it.
    for (const char* value : { "0", "1", "Gill Sans" })
    {
        arttest::setEnvironment(name, value);
        EXPECT_EQ(look::environmentValue(name), std::optional<juce::String>(value));
    }
    arttest::unsetEnvironment(name);
}
} // namespace
