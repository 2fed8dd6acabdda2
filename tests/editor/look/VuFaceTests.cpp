/*
 * Measures the pixels of the two embedded VU face images against the geometry in art::vu, so a
 * tick printed away from its listed bearing fails. onRay turns a bearing and a distance from the
 * pivot into an image point, and lightAt reads the luminance there. The lit and unlit faces are
 * held to the same marks, and the unlit one must also be clearly darker.
 */
#include <gtest/gtest.h>

#include <BinaryData.h>

#include <cmath>

#include "ArtPixels.h"

namespace
{
namespace vu = art::vu;

struct Face
{
    const char* name;
    const char* data;
    int size;
};

const Face faces[] = {
    { "lit", BinaryData::orvl_vu_png, BinaryData::orvl_vu_pngSize },
    { "unlit", BinaryData::orvl_vu_off_png, BinaryData::orvl_vu_off_pngSize },
};

// Zero degrees points straight up and positive angles turn clockwise. Image y grows downwards,
// hence the minus: onRay(90, 10) lies 10 to the right of the pivot, at its height.
juce::Point<float> onRay(float degrees, float distance)
{
    const float a = juce::degreesToRadians(degrees);
    return { vu::pivotX + distance * std::sin(a), vu::pivotY - distance * std::cos(a) };
}

// Pixel n spans n to n + 1 with its centre at n + 0.5, so half a pixel comes off before rounding:
// 10.5 reads pixel 10.
float lightAt(const juce::Image& face, juce::Point<float> p)
{
    return arttest::luminance(face.getPixelAt(juce::roundToInt(p.x - 0.5f), juce::roundToInt(p.y - 0.5f)));
}

std::vector<vu::Mark> printedMarks()
{
    std::vector<vu::Mark> printed;
    for (const auto& m : vu::marks)
        if (m.db >= vu::lowestPrintedDb)
            printed.push_back(m);
    return printed;
}

TEST(VuFaces, ScaleRunsFromMinus20ToPlus3InsideTheWindow)
{
    const auto printed = printedMarks();
    ASSERT_EQ(printed.size(), 13u);
    EXPECT_EQ(printed.front().db, -20.0f);
    EXPECT_EQ(printed.back().db, 3.0f);

    const juce::Rectangle<float> window { vu::window.x, vu::window.y, vu::window.w, vu::window.h };
    for (const auto& m : printed)
        for (const float r : { vu::tickInner, vu::tickOuter })
            EXPECT_TRUE(window.contains(onRay(m.degrees, r))) << m.db << " dB at " << r;
}

TEST(VuFaces, EveryPrintedMarkLiesOnItsRay)
{
    for (const auto& face : faces)
    {
        const auto image = arttest::decode(face.data, face.size);
        ASSERT_TRUE(image.isValid());
        for (const auto& m : printedMarks())
        {
            SCOPED_TRACE(juce::String(face.name) + " face, " + juce::String(m.db) + " dB");

            // Ink all along the ray, clearly darker than the print beside it.
            for (float r = vu::tickInner; r <= vu::tickOuter; r += 3.0f)
            {
                const float on = lightAt(image, onRay(m.degrees, r));
                // The darker neighbour is the yardstick, so the ink has to stand out on both
                // sides.
                const float beside = std::min(lightAt(image, onRay(m.degrees - 1.2f, r)), lightAt(image, onRay(m.degrees + 1.2f, r)));
                EXPECT_LT(on, 0.6f * beside) << "at " << r;
            }

            // And the darkest bearing across the tick is the mark's own.
            const float r = 0.5f * (vu::tickInner + vu::tickOuter);
            float darkest = 0.0f, least = 1.0e9f;
            // The strict comparison keeps the first of equally dark bearings. The tolerance of 0.3
            // degrees below is six of these steps.
            for (float d = -2.0f; d <= 2.0f; d += 0.05f)
                if (const float l = lightAt(image, onRay(m.degrees + d, r)); l < least)
                {
                    least = l;
                    darkest = d;
                }
            EXPECT_NEAR(darkest, 0.0f, 0.3f);
        }
    }
}

TEST(VuFaces, UnlitFaceIsDarkerThanTheLitOne)
{
    const auto lit = arttest::decode(faces[0].data, faces[0].size);
    const auto unlit = arttest::decode(faces[1].data, faces[1].size);
    const auto centre = onRay(0.0f, 700.0f);
    EXPECT_LT(lightAt(unlit, centre), 0.6f * lightAt(lit, centre));
}
} // namespace
