/*
 * Builds the logotype as SVG text in a view box of 79 by 12 units. wordmarkSvg works out an even
 * gap from the letter widths, then calls each letter's draw function with a left edge and a width,
 * and svgPathData turns the resulting juce::Path into path data. The letter functions share the
 * heights and stroke widths below. Those made of straight lines list corners from x 0 and leave
 * the shift to polygon, while letterR adds x0 itself.
 */
#include "Art.h"

#include <vector>

// The maker's logotype: "VELTRANE" in wide, flat-ended geometric capitals, one filled
// path per letter, counters cut with the even-odd rule.
namespace artgen
{
namespace
{
// y grows downwards: the capitals are 9.6 units high, with 1.2 left free above and below.
constexpr float top = 1.2f, bottom = 10.8f;
constexpr float middle = 0.5f * (top + bottom);
constexpr float stem = 1.5f;  // vertical strokes
constexpr float bar = 1.35f;  // horizontal strokes, a little thinner so they look even

using Outline = std::vector<juce::Point<float>>;

// Takes corners relative to the letter's left edge and closes the shape itself, so the first point
// is not repeated at the end. The list must hold at least one point.
juce::Path polygon(const Outline& points, float x0)
{
    juce::Path p;
    p.startNewSubPath(points.front().translated(x0, 0.0f));
    for (size_t i = 1; i < points.size(); ++i)
        p.lineTo(points[i].translated(x0, 0.0f));
    p.closeSubPath();
    return p;
}

// x on the line through a and b at height y.
float xAt(juce::Point<float> a, juce::Point<float> b, float y)
{
    // a and b must differ in height, or this divides by zero.
    return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
}

juce::Path letterV(float x0, float w)
{
    const float a = 1.68f; // horizontal width of a slanted stroke
    const juce::Point<float> outerL { 0, top }, outerLB { w * 0.5f - a * 0.5f, bottom };
    const juce::Point<float> innerL { a, top }, innerLB { w * 0.5f + a * 0.5f, bottom };
    // The notch lies where the left stroke's inner edge crosses the middle. At w 8.6 that edge
    // runs from x 1.68 to 5.14 and reaches 4.3 after 0.757 of the height, at y 8.47.
    const float apexY = innerL.y + (innerLB.y - innerL.y) * (w * 0.5f - innerL.x) / (innerLB.x - innerL.x);
    return polygon({ outerL, innerL, { w * 0.5f, apexY }, { w - a, top }, { w, top },
                     { w * 0.5f + a * 0.5f, bottom }, outerLB }, x0);
}

juce::Path letterE(float x0, float w)
{
    // The middle arm stops 0.5 short of the upper and lower ones.
    const float arm = w - 0.5f;
    return polygon({ { 0, top }, { w, top }, { w, top + bar }, { stem, top + bar }, { stem, middle - bar * 0.5f },
                     { arm, middle - bar * 0.5f }, { arm, middle + bar * 0.5f }, { stem, middle + bar * 0.5f },
                     { stem, bottom - bar }, { w, bottom - bar }, { w, bottom }, { 0, bottom } }, x0);
}

juce::Path letterL(float x0, float w)
{
    return polygon({ { 0, top }, { stem, top }, { stem, bottom - bar }, { w, bottom - bar }, { w, bottom }, { 0, bottom } }, x0);
}

juce::Path letterT(float x0, float w)
{
    const float c = w * 0.5f;
    return polygon({ { 0, top }, { w, top }, { w, top + bar }, { c + stem * 0.5f, top + bar }, { c + stem * 0.5f, bottom },
                     { c - stem * 0.5f, bottom }, { c - stem * 0.5f, top + bar }, { 0, top + bar } }, x0);
}

juce::Path letterR(float x0, float w)
{
    const float bowlBottom = middle + bar * 0.5f, counterBottom = middle - bar * 0.5f;
    const float round = 2.4f, innerRound = round - stem * 0.8f;
    // w has to be at least round + legX + legWidth = 6.95, or the bowl's underside would double
    // back before it meets the leg; the 7.2 used below clears that.
    const float legX = 2.8f, legWidth = 1.75f;

    juce::Path p;
    p.startNewSubPath(x0, top);
    p.lineTo(x0 + w - round, top);
    p.quadraticTo(x0 + w, top, x0 + w, top + round);
    p.lineTo(x0 + w, bowlBottom - round);
    p.quadraticTo(x0 + w, bowlBottom, x0 + w - round, bowlBottom);
    p.lineTo(x0 + legX + legWidth, bowlBottom);
    p.lineTo(x0 + w, bottom);
    p.lineTo(x0 + w - legWidth, bottom);
    p.lineTo(x0 + legX, bowlBottom);
    p.lineTo(x0 + stem, bowlBottom);
    p.lineTo(x0 + stem, bottom);
    p.lineTo(x0, bottom);
    p.closeSubPath();

    // The counter is a second subpath inside the first.
    p.startNewSubPath(x0 + stem, top + bar);
    p.lineTo(x0 + w - stem - innerRound, top + bar);
    p.quadraticTo(x0 + w - stem, top + bar, x0 + w - stem, top + bar + innerRound);
    p.lineTo(x0 + w - stem, counterBottom - innerRound);
    p.quadraticTo(x0 + w - stem, counterBottom, x0 + w - stem - innerRound, counterBottom);
    p.lineTo(x0 + stem, counterBottom);
    p.closeSubPath();
    return p;
}

juce::Path letterA(float x0, float w)
{
    const float a = 1.68f;
    const juce::Point<float> outerL { 0, bottom }, apexL { w * 0.5f - a * 0.5f, top };
    // The inner edges aim past the centre line and cross below the top, which is why innerApexL
    // lies to the right of innerApexR.
    const juce::Point<float> innerL { a, bottom }, innerApexL { w * 0.5f + a * 0.5f, top };
    const juce::Point<float> innerR { w - a, bottom }, innerApexR { w * 0.5f - a * 0.5f, top };
    const float barTop = middle + 0.9f, barBottom = barTop + bar;

    // This outline passes under the crossbar and so takes in the counter's area, which the
    // triangle added afterwards cuts out again.
    auto p = polygon({ outerL, apexL, { w * 0.5f + a * 0.5f, top }, { w, bottom }, innerR,
                       { xAt(innerR, innerApexR, barBottom), barBottom }, { xAt(innerL, innerApexL, barBottom), barBottom },
                       innerL }, x0);
    const float apexY = innerL.y + (innerApexL.y - innerL.y) * (w * 0.5f - innerL.x) / (innerApexL.x - innerL.x);
    p.addPath(polygon({ { w * 0.5f, apexY }, { xAt(innerR, innerApexR, barTop), barTop }, { xAt(innerL, innerApexL, barTop), barTop } }, x0));
    return p;
}

juce::Path letterN(float x0, float w)
{
    const float a = 1.9f; // horizontal width of the diagonal
    const juce::Point<float> upperA { a, top }, upperB { w, bottom };
    const juce::Point<float> lowerA { 0, top }, lowerB { w - a, bottom };
    // Heights at which the diagonal's edges meet the inner sides of the stems. At w 7.6, yRight is
    // 8.27 and yLeft 3.73, mirror images about the middle at 6.
    const float yRight = upperA.y + (upperB.y - upperA.y) * (w - stem - upperA.x) / (upperB.x - upperA.x);
    const float yLeft = lowerA.y + (lowerB.y - lowerA.y) * (stem - lowerA.x) / (lowerB.x - lowerA.x);
    return polygon({ { 0, top }, upperA, { w - stem, yRight }, { w - stem, top }, { w, top }, { w, bottom },
                     lowerB, { stem, yLeft }, { stem, bottom }, { 0, bottom } }, x0);
}

juce::String number(float v)
{
    // The zeros go first and the point second: 10.000 becomes "10." and then "10", where trimming
    // both in one call would leave "1".
    return juce::String(v, 3).trimCharactersAtEnd("0").trimCharactersAtEnd(".");
}

// Uses capital commands, which take absolute coordinates as the iterator supplies them. Each
// command starts with a letter, so no separator is needed between them.
juce::String svgPathData(const juce::Path& path)
{
    juce::String d;
    for (juce::Path::Iterator it(path); it.next();)
    {
        switch (it.elementType)
        {
            case juce::Path::Iterator::startNewSubPath: d << "M" << number(it.x1) << " " << number(it.y1); break;
            case juce::Path::Iterator::lineTo: d << "L" << number(it.x1) << " " << number(it.y1); break;
            case juce::Path::Iterator::quadraticTo:
                d << "Q" << number(it.x1) << " " << number(it.y1) << " " << number(it.x2) << " " << number(it.y2);
                break;
            case juce::Path::Iterator::cubicTo:
                d << "C" << number(it.x1) << " " << number(it.y1) << " " << number(it.x2) << " " << number(it.y2) << " "
                  << number(it.x3) << " " << number(it.y3);
                break;
            case juce::Path::Iterator::closePath: d << "Z"; break;
        }
    }
    return d;
}
} // namespace

juce::String wordmarkSvg()
{
    struct Letter
    {
        juce::Path (*draw)(float, float);
        float width;
        float gapAfter; // optical spacing: open shapes sit closer
    };
    const Letter letters[] = { { letterV, 8.6f, -0.5f }, { letterE, 6.6f, 0.0f },  { letterL, 6.0f, -1.2f },
                               { letterT, 7.4f, -0.4f }, { letterR, 7.2f, -0.5f }, { letterA, 8.6f, -0.5f },
                               { letterN, 7.6f, 0.0f },  { letterE, 6.6f, 0.0f } };

    float inked = 0.0f;
    for (const auto& l : letters)
        inked += l.width + l.gapAfter;
    // Nothing follows the last letter, so its gapAfter must not count.
    inked -= letters[7].gapAfter;
    // Widths and gapAfter values sum to 55.5, so the gap is (79 - 0.6 - 55.5) / 7, about 3.27, and
    // the last letter ends at 78.7, one margin from the edge. The 7 here and the index above are
    // tied to eight letters.
    const float margin = 0.3f, gap = (79.0f - 2.0f * margin - inked) / 7.0f;

    juce::String svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"79\" height=\"12\" viewBox=\"0 0 79 12\">\n";
    float x = margin;
    for (const auto& l : letters)
    {
        svg << "  <path fill=\"#DBDCDE\" fill-rule=\"evenodd\" d=\"" << svgPathData(l.draw(x, l.width)) << "\"/>\n";
        // A negative gapAfter pulls the next letter closer: between L and T, 3.27 - 1.2 leaves
        // 2.07.
        x += l.width + gap + l.gapAfter;
    }
    svg << "</svg>\n";
    return svg;
}
} // namespace artgen
