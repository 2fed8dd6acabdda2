/*
 * Drives the name dialog without a window: keys go straight to its text field, clicks are
 * triggered on its buttons, and names it hands over are collected in a list. Button clicks are
 * posted as messages, so a test has to dispatch the pending ones before it looks at the outcome.
 * The last tests render the dialog to an image and check where the ink lies and which colours it
 * has.
 */
#include <gtest/gtest.h>

#include "editor/header/UiTestSupport.h"
#include "host/editor/MessageLoop.h"
#include "editor/look/Colours.h"
#include "editor/presets/NameDialog.h"
#include "editor/presets/PixelBounds.h"

namespace
{
class DialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The painting tests rely on this size: their pixel positions are worked out for 1975 x
        // 560.
        dialog.setBounds(0, 0, 1975, 560);
        dialog.onSave = [this](juce::String name) { saved.add(name); };
        dialog.setVisible(true);
    }

    void type(const juce::String& text)
    {
        // Each character goes in as a key press with no key code, as the field handles typing.
        // Calling the field directly means that it needs no keyboard focus.
        for (const auto c : text)
            ASSERT_TRUE(dialog.field.keyPressed(juce::KeyPress(0, {}, c)));
    }

    void key(int code) { dialog.field.keyPressed(juce::KeyPress(code)); }

    NameDialog dialog;
    juce::StringArray saved;
};

TEST_F(DialogTest, StartsHiddenWithItsChildrenInOrder)
{
    NameDialog fresh;
    EXPECT_FALSE(fresh.isVisible());
    // The count and the order both matter here: child order is also drawing order, and by default
    // it settles ties in focus order.
    ASSERT_EQ(fresh.getNumChildComponents(), 3);
    EXPECT_EQ(fresh.getChildComponent(0), &fresh.field);
    EXPECT_EQ(fresh.getChildComponent(1), &fresh.saveButton);
    EXPECT_EQ(fresh.getChildComponent(2), &fresh.cancelButton);
    EXPECT_EQ(fresh.saveButton.getButtonText(), "SAVE");
    EXPECT_EQ(fresh.cancelButton.getButtonText(), "CANCEL");
    EXPECT_FALSE(fresh.field.isMultiLine());
    EXPECT_EQ(fresh.field.getPasswordCharacter(), 0);
}

TEST_F(DialogTest, LaysItsChildrenOutInWholeUnits)
{
    struct Case
    {
        int w, h;
        juce::Rectangle<int> field, cancel, save;
    };
    // The children keep fixed offsets from the box's truncated corner: the field (29, 29), cancel
    // (40, 106), save (338, 106). At 1975 x 560 the corner is (660, 171), which puts the field at
    // (689, 200) and save at (998, 277).
    const Case cases[] = {
        { 1975, 560, { 689, 200, 597, 55 }, { 700, 277, 276, 55 }, { 998, 277, 277, 55 } },
        // An odd remainder is truncated: (1000 - 655) / 2 = 172, (301 - 218) / 2 = 41.
        { 1000, 301, { 201, 70, 597, 55 }, { 212, 147, 276, 55 }, { 510, 147, 277, 55 } },
    };
    for (const auto& c : cases)
    {
        dialog.setSize(c.w, c.h);
        EXPECT_EQ(dialog.field.getBounds(), c.field) << c.w << " x " << c.h;
        EXPECT_EQ(dialog.cancelButton.getBounds(), c.cancel) << c.w << " x " << c.h;
        EXPECT_EQ(dialog.saveButton.getBounds(), c.save) << c.w << " x " << c.h;
    }
}

TEST_F(DialogTest, ReturnSavesTheTrimmedNameOnALaterTurn)
{
    type("  My Take  ");
    EXPECT_EQ(dialog.field.getText(), "  My Take  ");
    key(juce::KeyPress::returnKey);
    EXPECT_TRUE(dialog.isVisible()) << "the click is posted, not run in the key handler";
    EXPECT_TRUE(saved.isEmpty());

    // The posted click runs here; the name is trimmed on its way out while the field keeps its
    // spaces.
    host::dispatchPendingMessages();
    EXPECT_EQ(saved, juce::StringArray { "My Take" });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.field.getText(), "  My Take  ") << "hiding keeps the text";
}

TEST_F(DialogTest, EscapeAndCancelCloseWithoutSaving)
{
    // Escape enters through the field and cancel through its button, and both have to end the same
    // way.
    const std::function<void()> closes[] = { [&] { key(juce::KeyPress::escapeKey); },
                                             [&] { dialog.cancelButton.triggerClick(); } };
    for (const auto& close : closes)
    {
        // The pass before hid the dialog, so it is shown again; otherwise the second way of
        // closing would pass without doing anything.
        dialog.setVisible(true);
        dialog.field.setText("Kept");
        close();
        host::dispatchPendingMessages();
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_TRUE(saved.isEmpty());
}

TEST_F(DialogTest, AnEmptyOrBlankNameSavesNothing)
{
    for (const auto* text : { "", " ", "  \t ", "\n" })
    {
        dialog.setVisible(true);
        dialog.field.setText(text);
        dialog.saveButton.triggerClick();
        host::dispatchPendingMessages();
        EXPECT_FALSE(dialog.isVisible()) << "[" << text << "]";
    }
    // Checked once after all the texts, so a single name saved by one of them fails the test.
    EXPECT_TRUE(saved.isEmpty());
}

TEST_F(DialogTest, ANameIsPassedOnWhateverItIs)
{
    for (const auto* text : { "Default", "a/b", " x y " })
    {
        dialog.setVisible(true);
        dialog.field.setText(text);
        dialog.saveButton.triggerClick();
        host::dispatchPendingMessages();
    }
    // The dialog trims the ends, keeps the inner space of "x y" and judges nothing else: a slash
    // or a factory preset's name goes through to the callback.
    EXPECT_EQ(saved, (juce::StringArray { "Default", "a/b", "x y" }));
}

TEST_F(DialogTest, SaveWithoutACallbackOnlyCloses)
{
    // An empty std::function throws when called, so the dialog has to test it first.
    dialog.onSave = nullptr;
    dialog.field.setText("Name");
    dialog.saveButton.triggerClick();
    host::dispatchPendingMessages();
    EXPECT_FALSE(dialog.isVisible());
}

// The typed text sits in the middle of its box. "Helvetica Neue" is not installed
// here, and a face without metrics of its own once put the text a whole ascent
// above the box, over the title.
TEST_F(DialogTest, TheTypedTextSitsInTheMiddleOfItsBox)
{
    dialog.field.setText("Vocal take");
    const auto image = dialog.createComponentSnapshot(dialog.getLocalBounds(), true, 1.0f);
    // The search reaches 40 units above and below the field, so text drawn outside its box is
    // still found and fails the test instead of going unseen.
    const auto box = dialog.field.getBounds();
    // Only the text's solid strokes have its exact colour: the title's ink is darker.
    const auto ink = boundsWhere(image, box.expanded(0, 40), [](auto c) { return c == hdr::white; });
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(box.reduced(1).contains(ink)) << ink.toString() << " in " << box.toString();
    EXPECT_NEAR(ink.getCentreY(), box.getCentreY(), 4) << ink.toString();
    EXPECT_NEAR(ink.getCentreX(), box.getCentreX(), 3) << ink.toString();
}

TEST_F(DialogTest, DimsThePanelAroundADarkBoxWithItsTitle)
{
    const auto image = dialog.createComponentSnapshot(dialog.getLocalBounds(), true, 1.0f);
    // Nothing lies beneath in a snapshot, so the dimming keeps its own value: black at 0x8C, 140
    // of 255 or about 55%.
    EXPECT_EQ(image.getPixelAt(10, 10).getARGB(), 0x8C000000u);
    EXPECT_EQ(image.getPixelAt(1900, 500).getARGB(), 0x8C000000u);
    // The box (660.22729, 170.90909, 654.54541, 218.18181) in hdr::bar, inside its
    // rounded corners and outside the children.
    EXPECT_EQ(image.getPixelAt(670, 260), hdr::bar);
    // The box ends at about (1314.8, 389.1) and the buttons at y = 332, so this point is in the
    // bare lower right part.
    EXPECT_EQ(image.getPixelAt(1300, 370), hdr::bar);
    // About three units left of the box's edge at 660.2, the dimming is back.
    EXPECT_EQ(image.getPixelAt(657, 260).getARGB(), 0x8C000000u);

    // The title, 7.27 below the box's top and 25.45 high, centred, in hdr::ink.
    const juce::Rectangle<int> titleBand { 661, 178, 653, 26 };
    const auto ink = uitest::inkBounds(image, titleBand, hdr::bar);
    ASSERT_FALSE(ink.isEmpty());
    // The box's centre is 660.23 + 654.55 / 2 = 987.5.
    EXPECT_NEAR(ink.getCentreX(), 987.5f, 2.0f);
    EXPECT_GT(uitest::countPixels(image, titleBand, [](auto c) { return c == hdr::ink; }), 0);
    EXPECT_FALSE(uitest::endsWithEllipsis(image, titleBand, hdr::bar));
}
} // namespace
