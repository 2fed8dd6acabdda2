/*
 * Turns parameter changes, mouse input and painted pixels into values a test can compare.
 * ParameterLog writes callbacks down as text, and gestureTo builds the matching expected text.
 * Mouse calls a component's handlers directly, with no message loop between. FlatStrips puts flat
 * coloured frames into the shared KnobArt, so that paintOf followed by frameOf tells which frame a
 * control chose.
 */
#include "ControlTestSupport.h"

#include <sstream>

namespace controltest
{
ParameterLog::ParameterLog(juce::RangedAudioParameter& p) : param(p)
{
    param.addListener(this);
}

ParameterLog::~ParameterLog()
{
    param.removeListener(this);
}

std::vector<std::string> ParameterLog::take()
{
    // Leaves entries empty, so consecutive calls report separate stretches of activity.
    return std::exchange(entries, {});
}

void ParameterLog::parameterValueChanged(int, float newValue)
{
    // The stream's default six significant digits turn 0.33f into "=0.33" and 1.0f into "=1".
    // gestureTo formats the same way, and the two must stay alike for the strings to match.
    std::ostringstream text;
    text << "=" << param.convertFrom0to1(newValue);
    entries.push_back(text.str());
}

void ParameterLog::parameterGestureChanged(int, bool starting)
{
    entries.emplace_back(starting ? "begin" : "end");
}

std::vector<std::string> gestureTo(float plain)
{
    std::ostringstream text;
    text << "=" << plain;
    return { "begin", text.str(), "end" };
}

std::vector<std::string> gestureOrNone(std::optional<int> position)
{
    if (position)
        return gestureTo(static_cast<float>(*position));
    return {};
}

// Movement is judged by comparing this point with the last press, not by the path between, so a
// drag that returns exactly to the press point reads as unmoved. Press time and event time are
// equal, which makes each press last zero time.
juce::MouseEvent Mouse::event(juce::Point<float> at, juce::ModifierKeys mods, int clicks) const
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             at,
             mods,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &target,
             &target,
             now,
             pressedAt,
             now,
             clicks,
             at != pressedAt };
}

void Mouse::down(juce::Point<float> at, juce::ModifierKeys mods)
{
    // Stored before event() runs, since event() reads pressedAt; the press itself therefore counts
    // as unmoved.
    pressedAt = at;
    pressMods = mods;
    target.mouseDown(event(at, mods, 1));
}

void Mouse::drag(juce::Point<float> at)
{
    target.mouseDrag(event(at, pressMods, 1));
}

void Mouse::up(juce::Point<float> at)
{
    // Only the button flags are dropped; a key such as alt held at the press is still reported at
    // the release.
    target.mouseUp(event(at, pressMods.withoutMouseButtons(), 1));
}

void Mouse::click(juce::Point<float> at)
{
    down(at);
    up(at);
}

// Delivers the double-click callback alone, without the presses and releases that surround it in
// real input.
void Mouse::doubleClick(juce::Point<float> at)
{
    pressedAt = at;
    target.mouseDoubleClick(event(at, juce::ModifierKeys::leftButtonModifier, 2));
}

void Mouse::wheel(float deltaY)
{
    juce::MouseWheelDetails details {};
    details.deltaY = deltaY;
    target.mouseWheelMove(event(target.getLocalBounds().getCentre().toFloat(), {}, 0), details);
}

namespace
{
// Distinct for frames 0 to 255: frame 64 gives red 64 and green 191.
juce::Colour frameColour(int frame)
{
    // Red and green carry the frame number twice over; blue marks the colour as a frame's.
    return juce::Colour(static_cast<juce::uint8>(frame), static_cast<juce::uint8>(255 - frame), 0x5A);
}
} // namespace

FlatStrips::FlatStrips()
{
    auto& art = KnobArt::get();
    // The copy has to be taken before the assignments below, or the destructor would restore the
    // test strips instead of the replaced images.
    saved = art;
    art.bigKnob = strip(180, 128);
    art.smallKnob = strip(100, 128);
    art.lamp = strip(120, 2);
    art.toggle = strip(300, 3);
}

FlatStrips::~FlatStrips()
{
    KnobArt::get() = saved;
}

// Frames are stacked downwards: strip(10, 4) is 10 x 40, with frame 2 in rows 20 to 29.
juce::Image FlatStrips::strip(int frameSize, int frames)
{
    juce::Image image(juce::Image::ARGB, frameSize, frameSize * frames, true);
    juce::Graphics g(image);
    for (int k = 0; k < frames; ++k)
    {
        g.setColour(frameColour(k));
        g.fillRect(0, k * frameSize, frameSize, frameSize);
    }
    return image;
}

std::optional<int> FlatStrips::frameOf(juce::Colour pixel)
{
    // Red only proposes a frame; the full comparison confirms it. A transparent black pixel
    // proposes frame 0 and is turned down by its alpha.
    const int frame = pixel.getRed();
    if (pixel.getAlpha() == 255 && pixel == frameColour(frame))
        return frame;
    return std::nullopt;
}

juce::Image paintOf(juce::Component& c)
{
    // The image takes the component's size, so bounds must be set before this is called.
    juce::Image image(juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g(image);
    c.paintEntireComponent(g, false);
    return image;
}

// The threshold itself is excluded: with 60, a pixel needs alpha 61 or more. The result is empty
// when no pixel qualifies.
juce::Rectangle<int> opaqueBounds(const juce::Image& image, int alphaAbove)
{
    juce::Rectangle<int> found;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt(x, y).getAlpha() > alphaAbove)
                found = found.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1)
                                        : found.getUnion(juce::Rectangle<int>(x, y, 1, 1));
    return found;
}

void ImageCallRecorder::setInterpolationQuality(juce::Graphics::ResamplingQuality q)
{
    // Remembered here because the later drawImage call does not carry the quality.
    quality = q;
    juce::LowLevelGraphicsSoftwareRenderer::setInterpolationQuality(q);
}

void ImageCallRecorder::drawImage(const juce::Image& image, const juce::AffineTransform& transform)
{
    // A 10 x 10 image scaled by 3 and moved to (5, 5) is recorded as (5, 5, 30, 30).
    calls.push_back({ quality, image.getBounds().toFloat().transformedBy(transform) });
    juce::LowLevelGraphicsSoftwareRenderer::drawImage(image, transform);
}
} // namespace controltest
