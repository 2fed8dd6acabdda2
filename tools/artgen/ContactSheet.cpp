/*
 * Paints one large image on which the generated art can be looked over by eye. The top shows the
 * header and the panel put together from plate, knobs, switches, lamp and meter with sample
 * settings. Below it come single frames of the strips at their own size, then both meter faces and
 * the wordmark. The helpers draw in the coordinates of whatever origin is set, so
 * paintContactSheet moves the origin for the panel and restores it before it goes on.
 */
#include "ContactSheet.h"

#include "editor/look/ArtGeometry.h"
#include "editor/look/Colours.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>

namespace artgen
{
namespace
{
struct ScaleLabel
{
    // Place on the knob's sweep, from 0 at the left end to 1 at the right end.
    float position;
    const char* text;
};

struct Printed
{
    const char* text;
    // Font size and the centre of the text, in pixels of the plate.
    float size, cx, cy;
};

// The legend printed over the plate, centred on each point.
const Printed legend[] = {
    { "OUTPUT", 24, 445, 237 },        { "VOLUME", 24, 445, 259 },      { "RATIO", 24, 735, 237 },
    { "THRESHOLD", 24, 1025, 237 },    { "METER", 24, 1315, 235 },      { "ATTACK", 24, 445, 497 },
    { "RELEASE", 24, 735, 497 },       { "attack/release", 22, 1022, 488 }, { "SELECT", 24, 1022, 510 },
    { "PARALLEL", 24, 1315, 488 },     { "COMPRESSION", 24, 1315, 510 }, { "sidechain", 22, 168, 490 },
    { "LOW CUT", 24, 168, 512 },       { "input", 22, 1245, 63 },       { "compres-", 22, 1315, 38 },
    { "sion", 22, 1315, 58 },          { "output", 22, 1385, 63 },      { "fixed", 22, 955, 330 },
    { "fix./man.", 22, 1025, 310 },    { "manual", 22, 1095, 330 },     { "off", 22, 108, 428 },
    { "80 Hz", 22, 168, 385 },         { "220", 22, 228, 428 },         { "dry", 22, 1240, 443 },
    { "wet", 22, 1385, 443 },          { "fast", 22, 345, 455 },        { "slow", 22, 545, 455 },
    { "fast", 22, 635, 455 },          { "slow", 22, 835, 455 },        { "sidechain", 18, 1840, 516 },
    { "INT", 18, 1793, 472 },          { "EXT", 18, 1887, 472 },
};

juce::Font panelStandIn(const Fonts& fonts, float size)
{
    return juce::Font(juce::FontOptions(fonts.condensedBold).withHeight(size * 1.02f));
}

void drawFrame(juce::Graphics& g, const juce::Image& strip, int frameSize, int frame, juce::Rectangle<float> dest)
{
    // Frames are stacked downwards in the strip, so frame 2 of a strip with frames of 180 starts
    // at y 360. The target is rounded to whole pixels.
    g.drawImage(strip, juce::roundToInt(dest.getX()), juce::roundToInt(dest.getY()), juce::roundToInt(dest.getWidth()),
                juce::roundToInt(dest.getHeight()), 0, frameSize * frame, frameSize, frameSize);
}

void drawKnob(juce::Graphics& g, const ArtSet& art, const Fonts& fonts, juce::Point<float> c, float radius,
              float proportion, std::initializer_list<ScaleLabel> labels)
{
    g.setFont(panelStandIn(fonts, radius > 50.0f ? 22.0f : 20.0f));
    for (const auto& label : labels)
    {
        // Spreads 0 to 1 over 270 degrees, in radians from straight up and clockwise: 0 gives -135
        // degrees, 0.5 gives 0 and 1 gives 135.
        const float a = label.position * 4.712389f - 2.3561945f;
        g.setColour(col::text);
        // A dot 9 pixels wide, centred 20 pixels outside the knob. The cosine is subtracted
        // because y grows downwards.
        g.fillEllipse(c.x + (radius + 20.0f) * std::sin(a) - 4.5f, c.y - (radius + 20.0f) * std::cos(a) - 4.5f, 9.0f, 9.0f);
        const float px = c.x + (radius + 48.0f) * std::sin(a), py = c.y - (radius + 48.0f) * std::cos(a);
        // Text on the left ends near its point and text on the right starts near it, so neither
        // runs into the knob. Within about 20 degrees of straight up or down it is centred:
        // position 0.53 lies at 8 degrees and is centred, 0.33 at -46 degrees and is set to the
        // left.
        if (std::sin(a) < -0.35f)
            g.drawText(label.text, juce::Rectangle<float>(px - 60.0f, py - 13.0f, 64.0f, 26.0f), juce::Justification::centredRight, false);
        else if (std::sin(a) > 0.35f)
            g.drawText(label.text, juce::Rectangle<float>(px - 4.0f, py - 13.0f, 64.0f, 26.0f), juce::Justification::centredLeft, false);
        else
            g.drawText(label.text, juce::Rectangle<float>(px - 60.0f, py - 13.0f, 120.0f, 26.0f), juce::Justification::centred, false);
    }
    // Counted from the image, so the strip may change its number of frames. With 128 of them, a
    // proportion of 0.45 picks frame 57 and 1 picks the last, 127.
    const int frames = art.bigKnob.getHeight() / art::bigKnobStrip.frameSize;
    // Sizes the whole frame so that 156 of its 180 pixels span 1.06 times the knob's diameter. A
    // radius of 56 gives a frame about 137 pixels wide.
    const float size = 2.0f * radius * 1.06f * 180.0f / 156.0f;
    drawFrame(g, art.bigKnob, art::bigKnobStrip.frameSize, juce::roundToInt(static_cast<float>(frames - 1) * proportion),
              { c.x - size * 0.5f, c.y - size * 0.5f, size, size });
}

void drawSwitch(juce::Graphics& g, const ArtSet& art, juce::Point<float> c, int position)
{
    const float size = 2.0f * 40.0f * 1.15f * 100.0f / 90.0f;
    // The switch borrows the small knob's strip and rests on three of its frames, so position has
    // to be 0, 1 or 2.
    const int frames[] = { 42, 64, 85 };
    drawFrame(g, art.smallKnob, art::smallKnobStrip.frameSize, frames[position], { c.x - size * 0.5f, c.y - size * 0.5f, size, size });
}

void drawMeter(juce::Graphics& g, const juce::Image& face, juce::Rectangle<float> bounds, float needleDegrees)
{
    // The face is 1606 by 682 pixels, scaled to the width of the bounds and centred in their
    // height. Bounds of 420 by 232 give a scale of about 0.26, a face 178 high and a gap of 27
    // above it.
    const float s = bounds.getWidth() / 1606.0f;
    const float yOff = bounds.getY() + (bounds.getHeight() - 682.0f * s) * 0.5f, x0 = bounds.getX();
    g.drawImageTransformed(face, juce::AffineTransform::scale(s).translated(x0, yOff));

    const juce::Rectangle<float> w { x0 + 80.0f * s, yOff + 66.0f * s, 1438.0f * s, 552.0f * s };
    // The pivot lies below the window, whose bottom is at 618 on the face, so the clip further
    // down hides the lower part of the needle. Upright, the tip stands at 1149 - 1019 = 130,
    // inside the window.
    const juce::Point<float> pivot { x0 + 780.7f * s, yOff + 1149.0f * s };
    // Zero degrees points straight up and negative angles lean left. The needle never gets thinner
    // than one pixel.
    const float a = juce::degreesToRadians(needleDegrees), length = 1019.0f * s, t = std::max(4.0f * s, 1.0f);
    const juce::Point<float> tip = pivot + juce::Point<float>(std::sin(a), -std::cos(a)) * length;

    // Limits the clip to this function, so that what is drawn after the meter is not cut to its
    // window.
    juce::Graphics::ScopedSaveState state(g);
    g.reduceClipRegion(w.toNearestInt());
    g.setColour(juce::Colour(0x47000000));
    // The shadow goes first, shifted right and down by the needle's own thickness, so the needle
    // covers part of it.
    g.drawLine({ pivot.translated(t, t), tip.translated(t, t) }, t);
    g.setColour(juce::Colour(0xff141414));
    g.drawLine({ pivot, tip }, t);

    // Depth of the shade along the top edge, at least 6 pixels. The left and right edges use 0.8
    // and 0.6 of it, each fading inwards from its edge.
    const float hb = std::max(0.09f * w.getHeight(), 6.0f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0x61000000), 0, w.getY(), juce::Colour(0x00000000), 0, w.getY() + hb, false));
    g.fillRect(w.withHeight(hb));
    g.setGradientFill(juce::ColourGradient(juce::Colour(0x38000000), w.getX(), 0, juce::Colour(0x00000000), w.getX() + 0.8f * hb, 0, false));
    g.fillRect(w.withWidth(0.8f * hb));
    g.setGradientFill(juce::ColourGradient(juce::Colour(0x24000000), w.getRight(), 0, juce::Colour(0x00000000), w.getRight() - 0.6f * hb, 0, false));
    g.fillRect(w.withLeft(w.getRight() - 0.6f * hb));
    // A faint diagonal shine that has faded out by 0.34 of the way. Its clear end is white with no
    // opacity, so the fade does not turn grey.
    juce::ColourGradient sheen(juce::Colour(0x1AFFFFFF), w.getX(), w.getY(), juce::Colour(0x00FFFFFF),
                               w.getX() + 0.55f * w.getWidth(), w.getY() + 1.4f * w.getHeight(), false);
    sheen.addColour(0.28, juce::Colour(0x12FFFFFF));
    sheen.addColour(0.34, juce::Colour(0x00FFFFFF));
    g.setGradientFill(sheen);
    g.fillRect(w);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0x00FFFFFF), 0, w.getY() + 0.56f * w.getHeight(), juce::Colour(0x38FFFFFF), 0, w.getBottom(), false));
    g.fillRect(w.withTop(w.getY() + 0.56f * w.getHeight()));
}

void paintHeader(juce::Graphics& g, const ArtSet& art, const Fonts& fonts)
{
    // The header's measures are given at 1.1 times the size painted here, so 47 * k comes out at
    // about 42.7 pixels.
    const float k = 1.0f / 1.1f;
    g.setColour(hdr::bar);
    g.fillRect(0, 0, 1975, 73);
    g.setColour(hdr::ink);
    for (const float t : { 0.0f, 0.5f, 1.0f })
        g.fillRoundedRectangle(24 * k, 30 * k + 20 * k * t - 1.5f * k, 23 * k, 3 * k, 1.0f);
    // Null when the SVG cannot be read, in which case the sheet is painted without the wordmark.
    if (auto wordmark = juce::Drawable::createFromImageData(art.wordmark.toRawUTF8(), art.wordmark.getNumBytesAsUTF8()))
        wordmark->drawWithin(g, { 80 * k, 20 * k, 245 * k, 37.2f * k }, juce::RectanglePlacement::centred, 1.0f);

    const juce::Rectangle<float> name { 599.14771f, 15.136364f, 691.25f, 47 * k };
    for (const auto& box : { name, juce::Rectangle<float>(1296.7614f, 15.136364f, 40 * k, 47 * k),
                             juce::Rectangle<float>(1339.4886f, 15.136364f, 40 * k, 47 * k) })
    {
        g.setColour(hdr::box);
        g.fillRoundedRectangle(box, 8 * k);
        g.setColour(hdr::boxEdge);
        g.drawRoundedRectangle(box, 8 * k, 2 * k);
    }
    g.setColour(hdr::white);
    g.setFont(juce::Font(juce::FontOptions(fonts.sansBold).withHeight(30 * k * 0.85f)));
    g.drawText("Default", name, juce::Justification::centred, true);
}

void paintPanel(juce::Graphics& g, const ArtSet& art, const Fonts& fonts)
{
    // Positions from here on count from the plate's top left corner, which the caller has made the
    // origin.
    g.drawImageAt(art.plate, 0, 0);
    g.setColour(col::text);
    g.setFont(panelStandIn(fonts, 44));
    g.drawText("VELTRANE", 40, 168, 340, 50, juce::Justification::centredLeft, false);
    g.setFont(panelStandIn(fonts, 20));
    g.drawText("COMPRESSOR   ORVEL", 40, 230, 340, 24, juce::Justification::centredLeft, false);
    g.drawText("OPTO  /  TUBE", 40, 262, 340, 24, juce::Justification::centredLeft, false);
    for (const auto& p : legend)
    {
        g.setFont(panelStandIn(fonts, p.size));
        g.drawText(p.text, juce::Rectangle<float>(p.cx - 150.0f, p.cy - 15.0f, 300.0f, 30.0f), juce::Justification::centred, false);
    }

    drawKnob(g, art, fonts, { 445, 140 }, 56, 0.45f, { { 0, "off" }, { 0.22f, "-10" }, { 0.33f, "0" }, { 0.53f, "+10" }, { 0.66f, "+20" }, { 0.93f, "+30" } });
    drawKnob(g, art, fonts, { 735, 140 }, 56, 0.3f, { { 0, "2:1" }, { 1, "10:1" } });
    drawKnob(g, art, fonts, { 1025, 140 }, 56, 0.6f, { { 0, "off" }, { 0.22f, "0" }, { 0.33f, "-10" }, { 0.53f, "-20" }, { 0.66f, "-30" }, { 0.93f, "-40" } });
    // Empty labels still draw their dots at both ends of the sweep. The words beside them, such as
    // fast and slow, come from the legend.
    drawKnob(g, art, fonts, { 445, 400 }, 56, 0.2f, { { 0, "" }, { 1, "" } });
    drawKnob(g, art, fonts, { 735, 400 }, 56, 0.75f, { { 0, "" }, { 1, "" } });
    drawKnob(g, art, fonts, { 1315, 400 }, 40, 1.0f, { { 0, "" }, { 1, "" } });
    drawSwitch(g, art, { 1315, 140 }, 1);
    drawSwitch(g, art, { 1020, 400 }, 0);
    drawFrame(g, art.toggle, art::toggleStrip.frameSize, 1, { 115, 380, 100, 100 });
    drawFrame(g, art.lamp, art::lampStrip.frameSize, 1, { 1524, 334, 112, 112 });
    drawFrame(g, art.toggle, art::toggleStrip.frameSize, 0, { 1802, 434, 75, 75 });
    drawMeter(g, art.vuOn, { 1478, 40, 420, 232 }, -5.1f);
}

// A few frames of a strip side by side at their own size on a piece of the plate.
int paintFrames(juce::Graphics& g, const ArtSet& art, const juce::Image& strip, int frameSize,
                std::initializer_list<int> frames, int x, int y)
{
    for (const int frame : frames)
    {
        // Lays a piece of the plate of the same size under the frame, to show how the art's edges
        // sit on it.
        g.drawImage(art.plate, x, y, frameSize, frameSize, 600, 300, frameSize, frameSize);
        drawFrame(g, strip, frameSize, frame, juce::Rectangle<int>(x, y, frameSize, frameSize).toFloat());
        x += frameSize + 8;
    }
    // Returns where the next group can start. Five frames of 180 from x 10 take 188 each, which
    // leads to 950, and the wider gap makes it 974.
    return x + 24;
}
} // namespace

juce::Image paintContactSheet(const ArtSet& art, const Fonts& fonts)
{
    juce::Image sheet(juce::Image::RGB, 1975, 1700, true);
    juce::Graphics g(sheet);
    g.setImageResamplingQuality(juce::Graphics::highResamplingQuality);
    g.fillAll(juce::Colour(0xff303234));

    paintHeader(g, art, fonts);
    {
        // Puts the panel right below the header's 73 pixels and cuts it at 560 high, so it ends at
        // 633, above the frames at 650. Leaving the block brings the sheet's own coordinates back.
        juce::Graphics::ScopedSaveState state(g);
        g.setOrigin(0, 73);
        g.reduceClipRegion(0, 0, 1975, 560);
        paintPanel(g, art, fonts);
    }

    int x = paintFrames(g, art, art.bigKnob, 180, { 0, 32, 64, 96, 127 }, 10, 650);
    x = paintFrames(g, art, art.smallKnob, 100, { 0, 42, 64, 85, 127 }, x, 650);
    paintFrames(g, art, art.lamp, 120, { 0, 1 }, x, 650);
    x = paintFrames(g, art, art.toggle, 300, { 0, 1, 2 }, 10, 850);
    // The toggle's frames once more, shrunk from 300 to 100 pixels, the size of the low cut toggle
    // on the panel.
    for (int frame = 0; frame < 3; ++frame)
    {
        g.drawImage(art.plate, x, 850, 100, 100, 600, 300, 100, 100);
        drawFrame(g, art.toggle, 300, frame, juce::Rectangle<int>(x, 850, 100, 100).toFloat());
        x += 108;
    }

    // Both faces at half size, lit on the left and unlit on the right.
    g.drawImage(art.vuOn, 10, 1170, 803, 341, 0, 0, 1606, 682);
    g.drawImage(art.vuOff, 830, 1170, 803, 341, 0, 0, 1606, 682);

    g.setColour(hdr::bar);
    g.fillRect(10, 1530, 700, 140);
    if (auto wordmark = juce::Drawable::createFromImageData(art.wordmark.toRawUTF8(), art.wordmark.getNumBytesAsUTF8()))
        wordmark->drawWithin(g, { 20.0f, 1540.0f, 680.0f, 120.0f }, juce::RectanglePlacement::centred, 1.0f);
    return sheet;
}
} // namespace artgen
