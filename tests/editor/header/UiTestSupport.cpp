/*
 * Makes mouse events by hand and paints components into memory images, so that tests can press and
 * look without a display. The pixel checks clip their area to the image before reading it. The two
 * ink searches share isInk, so they agree on which pixels count as text.
 */
#include "editor/header/UiTestSupport.h"

#include <vector>

namespace uitest
{
juce::MouseEvent mouseAt(juce::Component& c, juce::Point<float> p, int clicks)
{
    const auto now = juce::Time::getCurrentTime();
    // The press position and time equal the event's own and the drag flag is false, so the event
    // carries no drag distance.
    return { juce::Desktop::getInstance().getMainMouseSource(),
             p,
             juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier),
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &c,
             &c,
             now,
             p,
             now,
             clicks,
             false };
}

juce::MouseWheelDetails wheelBy(float deltaY)
{
    // The braces zero the other fields, leaving a purely vertical movement.
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    return wheel;
}

juce::Image paintOnly(juce::Component& c)
{
    juce::Image image(juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g(image);
    c.paint(g);
    return image;
}

int countPixels(const juce::Image& image, juce::Rectangle<int> area, const std::function<bool(juce::Colour)>& test)
{
    // An area wholly outside the image becomes empty here, and the count is then 0.
    area = area.getIntersection(image.getBounds());
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += test(image.getPixelAt(x, y)) ? 1 : 0;
    return n;
}

namespace
{
// Adds up the differences of all four channels: 15 in each makes 60, still background, while 16 in
// each makes 64 and counts as ink.
bool isInk(juce::Colour c, juce::Colour background)
{
    const auto d = [](juce::uint8 a, juce::uint8 b) { return std::abs(int(a) - int(b)); };
    return d(c.getRed(), background.getRed()) + d(c.getGreen(), background.getGreen())
               + d(c.getBlue(), background.getBlue()) + d(c.getAlpha(), background.getAlpha())
           > 60;
}

struct Column
{
    int x, top, bottom; // ink rows top..bottom-1
};
} // namespace

juce::Rectangle<int> inkBounds(const juce::Image& image, juce::Rectangle<int> area, juce::Colour background)
{
    area = area.getIntersection(image.getBounds());
    juce::Rectangle<int> ink;
    // Each ink pixel widens the result by its own 1 x 1 square: ink at (3, 4) and (7, 5) gives x
    // 3, y 4, width 5, height 2.
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (isInk(image.getPixelAt(x, y), background))
                ink = ink.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1) : ink.getUnion({ x, y, 1, 1 });
    return ink;
}

// Splits the ink into runs of adjacent columns, then compares the last three runs with the one
// before them. Marks that touch merge into one run, so the dots have to be separated by blank
// columns.
bool endsWithEllipsis(const juce::Image& image, juce::Rectangle<int> area, juce::Colour background)
{
    area = area.getIntersection(image.getBounds());
    // Runs of columns with ink, each with its vertical extent.
    std::vector<Column> runs;
    bool inRun = false;
    for (int x = area.getX(); x < area.getRight(); ++x)
    {
        int top = -1, bottom = -1;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            if (isInk(image.getPixelAt(x, y), background))
            {
                // The first ink row fixes the top; the bottom keeps moving to one past the latest
                // ink row.
                if (top < 0)
                    top = y;
                bottom = y + 1;
            }
        if (top < 0)
        {
            inRun = false;
            continue;
        }
        if (! inRun)
            runs.push_back({ x, top, bottom });
        runs.back().top = std::min(runs.back().top, top);
        runs.back().bottom = std::max(runs.back().bottom, bottom);
        inRun = true;
    }
    // Three dots need at least one letter before them to be measured against.
    if (runs.size() < 4)
        return false;

    const auto& letter = runs[runs.size() - 4];
    const int letterHeight = letter.bottom - letter.top;
    for (size_t i = runs.size() - 3; i < runs.size(); ++i)
    {
        const auto& dot = runs[i];
        // Beside a letter 20 rows high, a dot of 6 rows passes (18 < 20) and one of 7 does not
        // (21).
        const bool low = (dot.bottom - dot.top) * 3 < letterHeight;
        const bool onBaseline = std::abs(dot.bottom - letter.bottom) <= 2;
        if (! low || ! onBaseline)
            return false;
    }
    return true;
}
} // namespace uitest
