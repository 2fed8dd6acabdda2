/*
 * Checks the meter at three levels: the function from dB to needle angle, the free drawing
 * function, and the component that picks a face. The pixel tests paint onto a transparent 420 by
 * 232 canvas through one helper, by default with a flat grey face, and read single pixels back:
 * alpha tells where the face lies, and a departure from the grey tells where needle or glass was
 * drawn. The component test reuses that helper as its reference, with the real faces. The expected
 * coordinates follow from the scale 420 / 1606 and the vertical offset 26.822, so they depend on
 * the art's dimensions.
 */
#include <gtest/gtest.h>

#include <BinaryData.h>

#include <cmath>
#include <limits>

#include "ControlTestSupport.h"
#include "editor/controls/VUMeter.h"
#include "editor/controls/VuMeterDrawing.h"
#include "editor/look/ArtGeometry.h"

namespace
{
TEST(VuAngleForDb, FollowsTheMarksAndRestsAtTheEnds)
{
    // Beyond either end the angle holds: -100 reads as -40 does, and 12 as 3 does. Between marks
    // it runs linearly, so -30, halfway from -40 to -20, gives -41, halfway from -47 to -35. NaN
    // has to come out as the upper end and not as a NaN angle, which would spoil the needle's
    // geometry.
    const struct
    {
        float db;
        float degrees;
    } cases[] = {
        { -100.0f, -47.0f }, { -40.0f, -47.0f }, { -30.0f, -41.0f }, { -20.0f, -35.0f }, { -1.5f, 4.0f },
        { 0.0f, 14.0f },     { 2.5f, 33.6f },    { 3.0f, 37.9f },    { 12.0f, 37.9f },
        { std::numeric_limits<float>::quiet_NaN(), 37.9f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.db);
        EXPECT_NEAR(vuAngleForDb(c.db), c.degrees, 1.0e-5f);
    }
}

TEST(VuAngleForDb, GivesEachMarkItsAngleExactly)
{
    // Compared with EXPECT_EQ, not a tolerance: interpolation must not leave a rounding error at
    // the marks themselves.
    for (const auto& mark : art::vu::marks)
    {
        SCOPED_TRACE(mark.db);
        EXPECT_EQ(vuAngleForDb(mark.db), mark.degrees);
    }
}

// A face of one flat grey, so that whatever differs from it was drawn over it.
const juce::Colour faceGrey { 0xFF808080 };

juce::Image flatFace()
{
    // The last argument leaves the pixels uninitialised, so the clear that follows is what gives
    // them a defined value.
    juce::Image face(juce::Image::ARGB, art::vu::faceWidth, art::vu::faceHeight, false);
    face.clear(face.getBounds(), faceGrey);
    return face;
}

// The editor's meter size.
juce::Image meterAt(float needleDeg, const juce::Image& face = flatFace())
{
    // Cleared to transparent, so an alpha of 0 later means that nothing was drawn there.
    juce::Image canvas(juce::Image::ARGB, 420, 232, true);
    juce::Graphics g(canvas);
    drawVuMeter(g, 420.0f, 232.0f, face, needleDeg);
    return canvas;
}

float brightness(juce::Colour c)
{
    // A plain mean of the channels that ignores alpha, so it is only meaningful on opaque pixels.
    // The face grey gives 128. The channel bytes are promoted to int before they are added, so the
    // sum cannot wrap.
    return static_cast<float>(c.getRed() + c.getGreen() + c.getBlue()) / 3.0f;
}

TEST(VuMeterPaint, FaceFillsTheWidthCentredVertically)
{
    // 682 * 420 / 1606 = 178.356 high, from y = 26.822 to 205.178.
    const auto meter = meterAt(14.0f);
    // Rows 26 and 205 are each covered by about 0.178 of a pixel, which is why their alpha must
    // lie strictly between 0 and 255, while rows 27 to 204 are covered whole.
    for (int x : { 0, 5, 410, 418 })
    {
        SCOPED_TRACE(x);
        EXPECT_EQ(meter.getPixelAt(x, 25).getAlpha(), 0);
        EXPECT_GT(meter.getPixelAt(x, 26).getAlpha(), 0);
        EXPECT_LT(meter.getPixelAt(x, 26).getAlpha(), 255);
        EXPECT_EQ(meter.getPixelAt(x, 27), faceGrey);
        EXPECT_EQ(meter.getPixelAt(x, 204), faceGrey);
        EXPECT_GT(meter.getPixelAt(x, 205).getAlpha(), 0);
        EXPECT_LT(meter.getPixelAt(x, 205).getAlpha(), 255);
        EXPECT_EQ(meter.getPixelAt(x, 206).getAlpha(), 0);
    }
}

TEST(VuMeterPaint, NeedleAndGlassStayInsideTheRoundedWindow)
{
    // The window (20.92, 44.08, 376.06, 144.36) clips to (21, 44, 376, 144).
    const auto meter = meterAt(14.0f);
    // Only rows that the face covers whole are scanned; the soft rows 26 and 205 would differ from
    // the grey without anything drawn over them.
    for (int y = 27; y < 205; ++y)
    {
        // The clip covers rows 44 to 187 and columns 21 to 396; the upper bounds 188 and 397 are
        // exclusive.
        const bool inRows = y >= 44 && y < 188;
        for (int x = 0; x < 419; ++x) // the last column is the face's soft edge
        {
            const bool inside = inRows && x >= 21 && x < 397;
            // FAIL leaves the test at the first stray pixel, so a spill gives one message instead
            // of thousands.
            if (! inside && meter.getPixelAt(x, y) != faceGrey)
                FAIL() << "drawn over the face outside the window at " << x << ", " << y;
        }
    }
    // Each edge of the window shows its glass: shaded at the top and sides, lit at the bottom.
    EXPECT_LT(brightness(meter.getPixelAt(300, 44)), brightness(faceGrey) - 20);
    EXPECT_LT(brightness(meter.getPixelAt(21, 100)), brightness(faceGrey) - 10);
    EXPECT_LT(brightness(meter.getPixelAt(396, 100)), brightness(faceGrey) - 5);
    EXPECT_GT(brightness(meter.getPixelAt(300, 187)), brightness(faceGrey) + 10);
}

TEST(VuMeterPaint, TopShadeEndsThirteenUnitsBelowTheWindowTop)
{
    // The top shade is 12.99 high (0.09 of the window); below it only the slow sheen varies.
    const auto meter = meterAt(-47.0f);
    // The shade ends at 44.08 + 12.99 = 57.07, so rows 45 and 51 lie inside it and rows 58 and 62
    // below. With the needle resting at the far left, column 300 shows glass alone.
    const float shadedTop = brightness(meter.getPixelAt(300, 45));
    const float shadedMid = brightness(meter.getPixelAt(300, 51));
    const float below = brightness(meter.getPixelAt(300, 58));
    EXPECT_LT(shadedTop, shadedMid);
    EXPECT_LT(shadedMid, below);
    EXPECT_NEAR(brightness(meter.getPixelAt(300, 62)), below, 1.5f);
}

TEST(VuMeterPaint, NeedleRunsFromThePivotToItsTip)
{
    // At 0 degrees the needle stands straight up at x = 204.17 and ends at the face's
    // y = 130, y = 60.82 in the meter; it is 1.046 thick.
    const auto meter = meterAt(0.0f);
    // The rows lie between the tip at 60.82 and the window's bottom edge at 188. The needle spans
    // x from about 203.65 to 204.69, so column 204 is mostly covered, while 200 and 209 are clear
    // of it.
    for (int y : { 64, 100, 150, 170 })
    {
        SCOPED_TRACE(y);
        // The reference is taken on the same row because the glass changes the brightness from row
        // to row.
        const float beside = brightness(meter.getPixelAt(200, y));
        EXPECT_LT(brightness(meter.getPixelAt(204, y)), beside - 40.0f);
        EXPECT_NEAR(brightness(meter.getPixelAt(209, y)), beside, 3.0f);
    }
    // Row 57 is above the tip, so the needle's column must look like its neighbour; a needle drawn
    // too long would darken it.
    EXPECT_NEAR(brightness(meter.getPixelAt(204, 57)), brightness(meter.getPixelAt(200, 57)), 3.0f);
}

TEST(VuMeterPaint, NeedleAtRestIsCutAtTheWindowsLeftEdge)
{
    // At -47 degrees the tip lies left of the window; the needle leaves it through the
    // left edge near y = 156.
    const auto meter = meterAt(-47.0f);
    // The pivot is 183.25 right of the window's edge, and at 47 degrees the needle drops 183.25 /
    // 1.072, about 171, over that distance. The scan looks for the darkest pixel in a band around
    // the exit point, so the exact row does not matter.
    float darkest = 255.0f;
    for (int y = 140; y < 172; ++y)
        darkest = std::min(darkest, brightness(meter.getPixelAt(22, y)));
    EXPECT_LT(darkest, 70.0f);
    // Column 20 is the last one left of the clip and must stay pure face grey on every whole row,
    // even where the needle would cross it.
    for (int y = 27; y < 205; ++y)
        EXPECT_EQ(meter.getPixelAt(20, y), faceGrey) << y;
}

TEST(VuMeterPaint, NullFaceDrawsNothingAtAll)
{
    // Without a face the needle and glass are left out too; the canvas stays fully transparent.
    const auto meter = meterAt(0.0f, juce::Image());
    EXPECT_TRUE(controltest::opaqueBounds(meter).isEmpty());
}

TEST(VuMeterPaint, FaceIsDrawnWithThePlatformsQuality)
{
    for (const auto quality : { look::ImageQuality::contextDefault, look::ImageQuality::high })
    {
        juce::Image canvas(juce::Image::ARGB, 420, 232, true);
        controltest::ImageCallRecorder recorder(canvas);
        juce::Graphics g(recorder);
        // Low quality is set beforehand so that the two cases can be told apart: contextDefault
        // must leave this setting alone, and high must replace it.
        g.setImageResamplingQuality(juce::Graphics::lowResamplingQuality);
        drawVuMeter(g, 420.0f, 232.0f, flatFace(), 14.0f, quality);
        // Fatal, because the checks below index the first call. It also requires that the face is
        // drawn in a single image call.
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].quality, quality == look::ImageQuality::high ? juce::Graphics::highResamplingQuality
                                                                                 : juce::Graphics::lowResamplingQuality);
        const auto where = recorder.calls[0].destination;
        EXPECT_NEAR(where.getY(), 26.822f, 1.0e-3f);
        EXPECT_NEAR(where.getHeight(), 178.356f, 1.0e-3f);
        EXPECT_NEAR(where.getWidth(), 420.0f, 1.0e-3f);
    }
}

bool samePixels(const juce::Image& a, const juce::Image& b)
{
    // Only the first image's bounds are scanned, so a difference in size is not reported as such.
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return false;
    return true;
}

TEST(VuMeterComponent, LitChoosesTheLitFaceUnderTheSameNeedle)
{
    const auto lit = juce::ImageCache::getFromMemory(BinaryData::orvl_vu_png, BinaryData::orvl_vu_pngSize);
    const auto unlit = juce::ImageCache::getFromMemory(BinaryData::orvl_vu_off_png, BinaryData::orvl_vu_off_pngSize);
    // A face that failed to load would draw nothing in either paint, and the comparisons below
    // would then pass on two blank pictures.
    ASSERT_TRUE(lit.isValid() && unlit.isValid());

    VUMeter meter;
    meter.setBounds(0, 0, 420, 232);
    meter.needleDeg = 3.0f;
    // Painted before lit is touched, so this also relies on a new meter being lit.
    const auto litPaint = controltest::paintOf(meter);
    meter.lit = false;
    const auto unlitPaint = controltest::paintOf(meter);

    EXPECT_TRUE(samePixels(litPaint, meterAt(3.0f, lit)));
    EXPECT_TRUE(samePixels(unlitPaint, meterAt(3.0f, unlit)));
    // Guards the two checks above: if both faces looked alike, they would pass whichever one was
    // chosen.
    EXPECT_FALSE(samePixels(litPaint, unlitPaint));
}
} // namespace
