/*
 * Paints the preset browser into an image and reads the pixels back. Each test saves its user
 * presets and picks the current one, opens the browser, may then press, move or wheel, and paints
 * again after each change it wants to see. Row areas come from the browser's own rows less its
 * scroll, so the checks follow the layout and fix just the offsets inside a row. Ink is found by
 * comparing with the expected background, which changes when a row is armed or hovered.
 */
#include "editor/presets/BrowserFixture.h"

#include "editor/look/Colours.h"
#include "editor/presets/PixelBounds.h"

namespace
{
// Offsets in units of k shrink by a tenth or so: 16k is about 14.5, 52k about 47.3 and 72k about
// 65.5.
constexpr float k = 1.0f / 1.1f;
const juce::Colour white { 0xFFFFFFFF };

// Compares channel by channel, so that rounding in blending does not fail a match. The pixel must
// also be fully opaque, which keeps the shadow and the clear corners out.
bool near(juce::Colour c, juce::Colour target, int tolerance = 3)
{
    return std::abs(c.getRed() - target.getRed()) <= tolerance && std::abs(c.getGreen() - target.getGreen()) <= tolerance
           && std::abs(c.getBlue() - target.getBlue()) <= tolerance && c.getAlpha() == 0xFF;
}

class BrowserPaintTest : public BrowserTest
{
protected:
    // Where a row's text is drawn: from 52k in, as wide as its margin allows.
    juce::Rectangle<int> textArea(int row) const
    {
        const auto r = shown(row);
        // Two pixels come off the top and bottom so that what is drawn along a row's edges does
        // not count as text.
        return r.withTrimmedLeft(52 * k).getSmallestIntegerContainer().withTrimmedTop(2).withTrimmedBottom(2);
    }

    int count(const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance = 3) const
    {
        return uitest::countPixels(image, area, [&](auto c) { return near(c, colour, tolerance); });
    }

    // The ink of a row's text, the dot and the signs left out.
    juce::Rectangle<int> textInk(const juce::Image& image, int row) const
    {
        // The plain fill is taken as background, so this suits rows that are neither armed nor
        // hovered; a tint would count as ink all over.
        return uitest::inkBounds(image, textArea(row), pp::fill);
    }
};

TEST_F(BrowserPaintTest, TheCurrentRowHasTheDotAndWhiteText)
{
    saveUsers({ "alpha" });
    presets.load("Bass Glue");
    open();
    const auto image = uitest::paintOnly(browser);
    for (const auto& name : { "Default", "Bass Glue", "Mix Bus Gentle", "alpha" })
    {
        const int row = indexOf(name);
        const bool current = juce::String(name) == "Bass Glue";
        const auto r = shown(row);
        // The dot's centre is 20 + 6k, about 25.5, from the row's left edge, well clear of the
        // text at 52k.
        const auto dot = juce::Point<float>(r.getX() + 20 + 6 * k, r.getCentreY()).roundToInt();
        EXPECT_EQ(image.getPixelAt(dot.x, dot.y) == pp::accent, current) << name;
        // Tolerance 0 asks for the exact colour, which solid strokes have and blended edges do
        // not. It keeps white and hdr::ink apart.
        EXPECT_EQ(count(image, textArea(row), white, 0) > 0, current) << name;
        EXPECT_EQ(count(image, textArea(row), hdr::ink, 0) > 0, ! current) << name;
    }
}

TEST_F(BrowserPaintTest, SectionsTheNoteAndTheSaveRowInTheirColours)
{
    open();
    const auto image = uitest::paintOnly(browser);
    EXPECT_GT(count(image, shown(indexOf("FACTORY")).toNearestInt(), pp::dim), 0);
    // The rule across the top of a section: 2k thick, 3 below the row's top.
    const auto user = shown(indexOf("USER"));
    // The rule covers 3 to about 4.8 below the row's top, so 3.9 is its middle.
    EXPECT_EQ(image.getPixelAt(300, juce::roundToInt(user.getY() + 3.9f)), pp::line);
    // The note is drawn at 0xB2, about 70%, so its colour on screen is the blend with the fill.
    const auto noteInk = pp::fill.overlaidWith(pp::dim.withAlpha((juce::uint8) 0xB2));
    EXPECT_GT(count(image, shown(indexOf("No user presets yet")).toNearestInt(), noteInk), 0);
    EXPECT_GT(count(image, shown(indexOf("Save current settings as...")).toNearestInt(), pp::accent), 0);
    // The body, outlined, with rounded corners that let the shadow show.
    EXPECT_EQ(image.getPixelAt(300, 200).getARGB(), pp::fill.getARGB());
    EXPECT_EQ(image.getPixelAt(0, 0).getAlpha(), 0);
}

TEST_F(BrowserPaintTest, AnArmedRowShowsDeleteOnATint)
{
    saveUsers({ "alpha", "beta" });
    open();
    // A press at 0.99 of the width falls in the delete zone: the first one arms the row and
    // deletes nothing.
    press(inRow("alpha", 0.99f));
    const auto image = uitest::paintOnly(browser);
    const auto armed = shown(indexOf("alpha")).toNearestInt();
    const auto other = shown(indexOf("beta")).toNearestInt();
    // 0x29 is 41 of 255, a tint of about 16%.
    const auto tint = pp::fill.overlaidWith(pp::danger.withAlpha((juce::uint8) 0x29));
    EXPECT_GT(count(image, armed, pp::danger), 20) << "DELETE? in full colour";
    EXPECT_GT(count(image, armed, tint, 1), 1000) << "the row's tint";
    // The wide tolerance of 60 also catches blended edges, so not even a faint DELETE? may show on
    // the other row.
    EXPECT_EQ(count(image, other, pp::danger, 60), 0);
    // The word ends 16k inside the row's right edge.
    const auto word = uitest::inkBounds(image, armed.withTrimmedLeft(armed.getWidth() / 2).reduced(0, 4), tint);
    EXPECT_NEAR(word.getRight(), shown(indexOf("alpha")).getRight() - 16 * k, 2.5f);
}

TEST_F(BrowserPaintTest, TheTrashSignBrightensInTheDeleteZone)
{
    saveUsers({ "alpha" });
    open();
    const auto r = shown(indexOf("alpha"));
    const auto sign = juce::Rectangle<float>(r.getRight() - 72 * k, r.getY(), 72 * k, r.getHeight()).toNearestInt();
    // A hovered row is lightened by white at 0x12, about 7%, and the sign is blended over that.
    const auto background = pp::fill.overlaidWith(white.withAlpha((juce::uint8) 0x12));

    const auto none = uitest::paintOnly(browser);
    EXPECT_TRUE(uitest::inkBounds(none, sign, pp::fill).isEmpty()) << "neither armed nor hovered: no sign";

    // At 0.3 the pointer is on the row but outside the delete zone; at 0.97 it is inside, at most
    // 21 units from the right edge.
    move(inRow("alpha", 0.3f));
    const auto dim = uitest::paintOnly(browser);
    move(inRow("alpha", 0.97f));
    const auto bright = uitest::paintOnly(browser);

    // countPixels serves as a way to visit the pixels: the test notes the highest green value and
    // returns false, and the count is dropped.
    const auto brightest = [&](const juce::Image& image)
    {
        int most = 0;
        uitest::countPixels(image, sign,
                            [&](auto c)
                            {
                                most = std::max(most, int(c.getGreen()));
                                return false;
                            });
        return most;
    };
    // The sign's strength is 0x73, about 45%, on a hovered row and 0xF2, about 95%, in the delete
    // zone.
    EXPECT_NEAR(brightest(dim), background.interpolatedWith(hdr::ink, 0x73 / 255.0f).getGreen(), 3);
    EXPECT_NEAR(brightest(bright), background.interpolatedWith(hdr::ink, 0xF2 / 255.0f).getGreen(), 3);
    EXPECT_FALSE(uitest::inkBounds(bright, sign, background).isEmpty());
}

TEST_F(BrowserPaintTest, TheScrollbarShowsOnlyWhenTheListScrolls)
{
    struct Case
    {
        std::vector<const char*> users;
        bool bar;
    };
    // The limit lies between one and two user presets: the list with one still fits, the second
    // makes it scroll.
    for (const auto& c : { Case { {}, false }, Case { { "a" }, false }, Case { { "a", "b" }, true } })
    {
        for (const auto* name : c.users)
            ASSERT_TRUE(presets.save(name));
        open();
        // The thumb is 5k wide, its left edge 10k from the right edge; it runs from 8
        // to 8 + b at the top and from H - 8 - b to H - 8 at the bottom.
        const int x = juce::roundToInt(static_cast<float>(browser.getWidth()) - 7.5f * k);
        // The column runs through the thumb's middle: 10k less half of 5k is 7.5k from the right
        // edge.
        const auto lit = [&](const juce::Image& image, int y) { return image.getPixelAt(x, y) != pp::fill; };
        const auto top = uitest::paintOnly(browser);
        wheel(-10.0f);
        const auto bottom = uitest::paintOnly(browser);
        const auto n = juce::String(static_cast<int>(c.users.size())) + " user presets";
        EXPECT_EQ(lit(top, 20), c.bar) << n;
        EXPECT_EQ(lit(bottom, browser.getHeight() - 20), c.bar) << n;
        // The thumb has to leave the top when the list is scrolled down, and no track may show
        // where it was.
        EXPECT_FALSE(lit(bottom, 20)) << n;
        EXPECT_FALSE(lit(top, browser.getHeight() - 20)) << n;
        // The presets outlive the loop pass, so they are removed to give the next case just its
        // own users.
        for (const auto& name : presets.userNames())
            presets.remove(name);
    }
}

TEST_F(BrowserPaintTest, LongNamesEndWithAnEllipsisShortOfTheirMargin)
{
    const auto longName = juce::String::repeatedString("W", 40);
    saveUsers({ longName.toRawUTF8() });
    presets.load("Default");
    open();
    const int user = indexOf(longName);
    const auto image = uitest::paintOnly(browser);
    const auto ink = textInk(image, user);
    EXPECT_LE(ink.getRight(), shown(user).getRight() - 72 * k + 1);
    // The lower bound matters too: without it, a name cut far too short would pass.
    EXPECT_GT(ink.getRight(), shown(user).getRight() - 72 * k - 20) << "it fills the room it has";
    EXPECT_TRUE(uitest::endsWithEllipsis(image, textArea(user), pp::fill));

    // A narrow list cuts the factory names 16k short of the edge.
    browser.width = 200.0f;
    // A new width takes effect on the rows when they are rebuilt.
    browser.rebuild();
    const auto narrow = uitest::paintOnly(browser);
    const int factory = indexOf("Parallel Crush");
    const auto cut = textInk(narrow, factory);
    // Factory rows have no trash sign to make room for, so their margin is 16k, not the 72k of a
    // user row.
    EXPECT_LE(cut.getRight(), shown(factory).getRight() - 16 * k + 1);
    EXPECT_TRUE(uitest::endsWithEllipsis(narrow, textArea(factory), pp::fill));
    EXPECT_FALSE(uitest::endsWithEllipsis(image, textArea(factory), pp::fill)) << "it fits the wide list";
}

TEST_F(BrowserPaintTest, AnArmedRowsLongNameEndsBeforeDelete)
{
    const juce::String longName = "Drums, bright, for the chorus and the bridge";
    saveUsers({ longName.toRawUTF8() });
    // With Default current, the long name's row is drawn in hdr::ink, the colour searched for
    // below, and not in white.
    presets.load("Default");
    open();
    const int row = indexOf(longName);
    press(inRow(longName, 0.99f));
    ASSERT_EQ(browser.confirmRow, row);

    const auto image = uitest::paintOnly(browser);
    const auto area = textArea(row);
    // The name and DELETE? share one area, so colour is what tells them apart.
    const auto name = boundsWhere(image, area, [](auto c) { return near(c, hdr::ink); });
    const auto word = boundsWhere(image, area, [](auto c) { return near(c, pp::danger); });
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(word.isEmpty());
    EXPECT_LT(name.getRight() + 8, word.getX()) << "the name " << name.toString() << ", DELETE? " << word.toString();
    const auto tint = pp::fill.overlaidWith(pp::danger.withAlpha((juce::uint8) 0x29));
    // The area is cut just before DELETE?, or the word would be taken for the end of the name.
    EXPECT_TRUE(uitest::endsWithEllipsis(image, area.withRight(word.getX() - 1), tint));
}
} // namespace
