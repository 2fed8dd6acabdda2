/*
 * Follows the knob, lamp and toggle images through loading, sharing, release and reloading.
 * Holders can be made locally or reached as two long-lived ones, and KnobArt::get() gives the one
 * this build uses. Since those outlive a test, the tests that use them cannot assume what state
 * they start in.
 */
#include <gtest/gtest.h>

#include <BinaryData.h>

#include "editor/look/KnobArt.h"
#include "editor/look/Platform.h"

namespace
{
// The pointers lead into the holder, so it has to outlive the list.
std::vector<const juce::Image*> imagesOf(const KnobArt& art)
{
    return { &art.bigKnob, &art.smallKnob, &art.lamp, &art.toggle };
}

// Wants the four images to agree: a partly loaded holder fails for either value.
void expectAllValid(const KnobArt& art, bool valid)
{
    for (const auto* image : imagesOf(art))
        EXPECT_EQ(image->isValid(), valid);
}

TEST(KnobArt, LoadsTheFourStripsInMemberOrder)
{
    const KnobArt art { KnobArt::Start::loaded };
    const std::pair<const juce::Image*, juce::Rectangle<int>> expected[] = {
        { &art.bigKnob, { 0, 0, 180, 23040 } },
        { &art.smallKnob, { 0, 0, 100, 12800 } },
        { &art.lamp, { 0, 0, 120, 240 } },
        { &art.toggle, { 0, 0, 300, 900 } },
    };
    for (const auto& [image, bounds] : expected)
        EXPECT_EQ(image->getBounds(), bounds);
}

TEST(KnobArt, HoldersShareOneDecodedCopy)
{
    const KnobArt first { KnobArt::Start::loaded };
    const KnobArt second { KnobArt::Start::loaded };
    // Compares addresses of the pixel data, so two separate decodes of equal pixels would fail.
    EXPECT_EQ(first.bigKnob.getPixelData().get(), second.bigKnob.getPixelData().get());
    EXPECT_EQ(first.toggle.getPixelData().get(), second.toggle.getPixelData().get());
}

TEST(KnobArt, ProcessLifetimeHolderIsLoadedOnFirstUse)
{
    auto& art = KnobArt::processLifetimeHolder();
    EXPECT_EQ(&art, &KnobArt::processLifetimeHolder());
    expectAllValid(art, true);
}

TEST(KnobArt, ReleasableHolderReloadsAfterRelease)
{
    auto& art = KnobArt::releasableHolder();
    EXPECT_EQ(&art, &KnobArt::releasableHolder());

    // Clearing first gives a known start whatever ran before. The second round shows that
    // reloading works more than once.
    art.clearImages();
    expectAllValid(art, false);
    EXPECT_EQ(&art.ensureLoaded(), &art);
    expectAllValid(art, true);

    art.clearImages();
    expectAllValid(art, false);
    art.ensureLoaded();
    expectAllValid(art, true);
}

TEST(KnobArt, EmptyHolderStartsWithNoImages)
{
    expectAllValid(KnobArt { KnobArt::Start::empty }, false);
}

TEST(KnobArt, ClosingAnEditorReleasesOnlyWhereThisBuildDoes)
{
    KnobArt::load();
    expectAllValid(KnobArt::get(), true);

    KnobArt::releaseImages();
    // After a release the images remain only where the build uses the process-lifetime holder;
    // elsewhere all four are gone until load() is called again.
    expectAllValid(KnobArt::get(), look::platform.artHolder == look::ArtHolder::processLifetime);

    EXPECT_EQ(&KnobArt::load(), &KnobArt::get());
    expectAllValid(KnobArt::get(), true);
}

TEST(KnobArt, AMissingImageDrawsNothing)
{
    juce::Image canvas(juce::Image::ARGB, 200, 200, true);
    canvas.clear(canvas.getBounds(), juce::Colours::darkblue);

    KnobArt art { KnobArt::Start::empty };
    {
        // The Graphics ends with this block, before the canvas is read. The source asks for frame
        // 64 of a big knob strip, which starts at row 11520.
        juce::Graphics g(canvas);
        for (const auto* image : imagesOf(art))
            g.drawImage(*image, 10, 10, 137, 137, 0, 180 * 64, 180, 180);
    }

    // Every seventh pixel is enough to cross the 137-pixel target many times.
    for (int y = 0; y < canvas.getHeight(); y += 7)
        for (int x = 0; x < canvas.getWidth(); x += 7)
            ASSERT_EQ(canvas.getPixelAt(x, y).getARGB(), juce::Colours::darkblue.getARGB()) << x << ", " << y;
}
} // namespace
