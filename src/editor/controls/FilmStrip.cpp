/*
 * Picks a frame from a strip and draws it scaled, taking the number of frames from the strip's
 * height.
 */
#include "editor/controls/FilmStrip.h"

#include "editor/look/ImageDrawing.h"

namespace filmstrip
{
int frameAt(const juce::Image& strip, int frameSize, float proportion)
{
    const int frames = strip.getHeight() / frameSize;
    // Counting from frames - 1 puts proportion 1 on the last frame: with 5 frames, 0.6 gives 2.4
    // and so frame 2.
    const int n = juce::roundToInt(static_cast<float>(frames - 1) * proportion);
    if (n < 0)
        return 0;
    return n > frames - 1 ? frames - 1 : n;
}

void drawFrame(juce::Graphics& g, const juce::Image& strip, int frameSize, int frame, juce::Point<float> centre,
               float size, look::ImageQuality quality)
{
    look::prepareImageDrawing(g, quality);
    const int side = juce::roundToInt(size);
    g.drawImage(strip, juce::roundToInt(centre.x - size / 2.0f), juce::roundToInt(centre.y - size / 2.0f), side, side,
                0, frameSize * frame, frameSize, frameSize);
}
} // namespace filmstrip
