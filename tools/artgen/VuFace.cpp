/*
 * Paints the face of a VU meter, without a needle, for the lamp on or off. paintVuFace layers it
 * back to front: the bezel with its screws, then, clipped to the window, the card and the scale.
 * Places on the scale follow from the art::vu marks: degreesForDb turns a level into an angle,
 * onRay turns an angle and a distance from the pivot into a point, and fillOnRay sets a glyph
 * there.
 */
#include "Art.h"
#include "Fonts.h"
#include "Raster.h"

#include "editor/look/ArtGeometry.h"

#include <cmath>

namespace artgen
{
namespace
{
namespace vu = art::vu;

// The arc lies just inside the stretch that every tick is promised to cover.
constexpr float arcRadius = vu::tickInner - 5.0f;
constexpr float labelRadius = 1012.0f;
// Has to hold whole pixels, because paintCard and paintVuFace cut its size and position to int.
const juce::Rectangle<float> window { vu::window.x, vu::window.y, vu::window.w, vu::window.h };

// 0 degrees points straight up and positive angles lean right, as in addCentredArc, so ticks and
// arcs can share angles. The cosine is subtracted because y grows downwards.
juce::Point<float> onRay(float degrees, float distance)
{
    const float a = juce::degreesToRadians(degrees);
    return { vu::pivotX + distance * std::sin(a), vu::pivotY - distance * std::cos(a) };
}

// The needle angle for a level between two marks, as the meter interpolates it.
float degreesForDb(float db)
{
    // Needs the marks in ascending order of db, no two alike. A level below the first mark is
    // extended along the first segment, while one above the last stays at the last angle.
    for (size_t i = 1; i < std::size(vu::marks); ++i)
        if (db <= vu::marks[i].db)
        {
            const auto& lo = vu::marks[i - 1];
            const auto& hi = vu::marks[i];
            return lo.degrees + (db - lo.db) / (hi.db - lo.db) * (hi.degrees - lo.degrees);
        }
    return vu::marks[std::size(vu::marks) - 1].degrees;
}

// Black satin bezel with a chamfered lip around the window and a screw in each corner.
void paintBezel(juce::Graphics& g)
{
    juce::Path body;
    body.addRoundedRectangle(8.0f, 4.0f, 1590.0f, 664.0f, 40.0f);
    juce::DropShadow(juce::Colours::black.withAlpha(0.6f), 14, { 0, 6 }).drawForPath(g, body);

    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff2e2e31), 0.0f, 4.0f, juce::Colour(0xff111113), 0.0f, 668.0f, false));
    g.fillPath(body);

    juce::Path rim;
    // Inset by 1.5, half the stroke width, so the rim stays inside the body; the corner radius
    // drops from 40 to 38.5 to run parallel.
    rim.addRoundedRectangle(9.5f, 5.5f, 1587.0f, 661.0f, 38.5f);
    g.setGradientFill(juce::ColourGradient(juce::Colours::white.withAlpha(0.30f), 0.0f, 4.0f,
                                           juce::Colours::white.withAlpha(0.0f), 0.0f, 90.0f, false));
    g.strokePath(rim, juce::PathStrokeType(3.0f));
    g.setGradientFill(juce::ColourGradient(juce::Colours::black.withAlpha(0.0f), 0.0f, 600.0f,
                                           juce::Colours::black.withAlpha(0.7f), 0.0f, 668.0f, false));
    g.strokePath(rim, juce::PathStrokeType(3.0f));

    juce::Path lip;
    // A ring of 16 pixels stays visible around the card painted over it later. The radius of 26 is
    // the opening's 10 plus those 16, which keeps the corners concentric.
    lip.addRoundedRectangle(window.expanded(16.0f), 26.0f);
    juce::ColourGradient lipShade(juce::Colour(0xff050506), 0.0f, window.getY() - 16.0f,
                                  juce::Colour(0xff45454a), 0.0f, window.getBottom() + 16.0f, false);
    lipShade.addColour(0.5, juce::Colour(0xff1b1b1e));
    g.setGradientFill(lipShade);
    g.fillPath(lip);
    g.setColour(juce::Colours::white.withAlpha(0.10f));
    g.strokePath(lip, juce::PathStrokeType(1.5f));

    const juce::Point<float> screws[] = { { 40.0f, 34.0f }, { 1566.0f, 34.0f }, { 40.0f, 648.0f }, { 1566.0f, 648.0f } };
    const float turns[] = { 0.2f, 1.2f, 0.7f, -0.3f };
    for (int i = 0; i < 4; ++i)
        paintScrew(g, screws[i], 15.0f, turns[i]);
}

// The printed card behind the glass: warm and bright when the lamp behind it is on,
// a dim grey-beige when it is off.
juce::Image paintCard(bool lit)
{
    juce::Image card(juce::Image::ARGB, static_cast<int>(window.getWidth()), static_cast<int>(window.getHeight()), true);
    const float w = window.getWidth(), h = window.getHeight();
    shadeArea(card, card.getBounds(), 1, [lit, w, h](float x, float y) {
        const float fx = x + window.getX(), fy = y + window.getY();
        const float fibre = 1.0f + 0.014f * (fractalNoise(fx / 60.0f, fy / 60.0f, 31, 3) - 0.5f)
                            + 0.006f * (hash01(static_cast<int>(fx), static_cast<int>(fy), 33) - 0.5f);
        // Each edge is darkest at the border and fades with a length of 10 pixels: the top one
        // takes 16 percent at y 0 and about 6 percent at y 10.
        const float lip = 1.0f - 0.16f * std::exp(-y / 10.0f) - 0.08f * std::exp(-x / 10.0f)
                          - 0.06f * std::exp(-(w - x) / 10.0f) - 0.05f * std::exp(-(h - y) / 10.0f);
        if (lit)
        {
            // Falls from 1.04 at (800, 600) on the face towards 0.80 far away from it.
            const float glow = 0.80f + 0.24f * std::exp(-(std::pow((fx - 800.0f) / 720.0f, 2.0f) + std::pow((fy - 600.0f) / 430.0f, 2.0f)));
            const float k = glow * fibre * lip;
            return opaque(0.975f * k, 0.915f * k, 0.74f * k * (1.0f - 0.04f * glow));
        }
        const float k = (1.0f - 0.12f * y / h) * fibre * lip;
        return opaque(0.36f * k, 0.335f * k, 0.285f * k);
    });
    return card;
}

// Fills a shape centred on a point of a ray, turned with the ray or kept upright.
void fillOnRay(juce::Graphics& g, const juce::Path& shape, float degrees, float distance, bool turned = true)
{
    const auto at = onRay(degrees, distance);
    // The rotation is about the origin and comes before the move, so the shape has to arrive
    // centred on the origin.
    g.fillPath(shape, juce::AffineTransform::rotation(turned ? juce::degreesToRadians(degrees) : 0.0f).translated(at.x, at.y));
}

// The scale as the meter's marks place it: -20 to +3 VU along one arc, the part above
// 0 over a red band, a percentage scale under the arc, and "VU".
void paintScale(juce::Graphics& g, const Fonts& fonts, float light)
{
    const auto ink = juce::Colour::fromFloatRGBA(0.07f * light, 0.065f * light, 0.06f * light, 1.0f);
    const auto red = juce::Colour::fromFloatRGBA(0.80f * light, 0.10f * light, 0.07f * light, 1.0f);
    // The arc starts at marks[1], so the stretch from marks[0] stays without a line.
    const float first = vu::marks[1].degrees, zero = degreesForDb(0.0f), last = degreesForDb(3.0f);

    juce::Path band;
    // At 22 pixels wide the band covers arcRadius + 2 to + 24. The ink arc reaches + 2.5 and is
    // drawn afterwards, which hides the seam.
    band.addCentredArc(vu::pivotX, vu::pivotY, arcRadius + 13.0f, arcRadius + 13.0f, 0.0f,
                       juce::degreesToRadians(zero), juce::degreesToRadians(last), true);
    g.setColour(red);
    g.strokePath(band, juce::PathStrokeType(22.0f));

    juce::Path arc;
    arc.addCentredArc(vu::pivotX, vu::pivotY, arcRadius, arcRadius, 0.0f,
                      juce::degreesToRadians(first), juce::degreesToRadians(last), true);
    g.setColour(ink);
    g.strokePath(arc, juce::PathStrokeType(5.0f));

    struct Label
    {
        float db;
        const char* text;
    };
    const Label labels[] = { { -20, "20" }, { -10, "10" }, { -7, "7" }, { -5, "5" }, { -3, "3" }, { -2, "2" },
                             { -1, "1" },   { 0, "0" },    { 1, "1" },  { 2, "2" },  { 3, "3" } };

    for (const auto& mark : vu::marks)
    {
        if (mark.db < vu::lowestPrintedDb)
            continue;
        // The comparison is exact, so a mark gets the longer, thicker tick only if its db equals a
        // label's to the last bit.
        const bool labelled = std::any_of(std::begin(labels), std::end(labels), [&](const Label& l) { return l.db == mark.db; });
        // The inner end lies within the arc's 5 pixel stroke, so tick and arc join without a gap.
        g.drawLine(juce::Line<float>(onRay(mark.degrees, arcRadius - 2.0f), onRay(mark.degrees, vu::tickOuter + (labelled ? 33.0f : 10.0f))),
                   labelled ? 6.5f : 4.5f);
    }

    for (const auto& label : labels)
    {
        g.setColour(label.db > 0.0f ? red : ink);
        fillOnRay(g, centredText(fonts.condensedBold, label.text, 64.0f), degreesForDb(label.db), labelRadius);
    }
    g.setColour(ink);
    // The numbers carry no signs of their own, so one upright sign stands at each end of the
    // scale.
    fillOnRay(g, centredText(fonts.sansBold, juce::String(juce::CharPointer_UTF8("\xe2\x88\x92")), 70.0f), -41.0f, labelRadius, false);
    g.setColour(red);
    fillOnRay(g, centredText(fonts.sansBold, "+", 70.0f), 42.0f, labelRadius, false);

    g.setColour(ink.withMultipliedAlpha(0.85f));
    for (const int percent : { 20, 40, 60, 80, 100 })
    {
        // 100 percent falls on 0 dB and 20 percent on about -13.98 dB, so both scales read from
        // the same needle angle.
        const float degrees = degreesForDb(20.0f * std::log10(static_cast<float>(percent) / 100.0f));
        g.drawLine(juce::Line<float>(onRay(degrees, arcRadius - 4.0f), onRay(degrees, arcRadius - 28.0f)), 3.5f);
        fillOnRay(g, centredText(fonts.condensedBold, juce::String(percent), 34.0f), degrees, arcRadius - 56.0f);
    }

    g.setColour(ink);
    const auto vuText = centredText(fonts.serifBold, "VU", 150.0f);
    g.fillPath(vuText, juce::AffineTransform::translation(vu::pivotX, 525.0f));
}
} // namespace

juce::Image paintVuFace(const Fonts& fonts, bool lit)
{
    juce::Image face(juce::Image::ARGB, vu::faceWidth, vu::faceHeight, true);
    juce::Graphics g(face);
    paintBezel(g);

    juce::Path opening;
    opening.addRoundedRectangle(window, 10.0f);
    // Holds all later painting to the rounded window; otherwise the square card would cover the
    // lip at the corners.
    g.reduceClipRegion(opening);
    g.setOpacity(1.0f);
    g.drawImageAt(paintCard(lit), static_cast<int>(window.getX()), static_cast<int>(window.getY()));
    // Dims both inks to go with the darker card when the lamp is off.
    paintScale(g, fonts, lit ? 1.0f : 0.42f);
    return face;
}
} // namespace artgen
