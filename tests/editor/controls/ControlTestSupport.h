#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/look/KnobArt.h"

namespace controltest
{
// What a parameter went through, as the host would hear it: "begin", "end" and
// "=V" for each value change, V the plain value (choice index, 0 or 1, knob position).
class ParameterLog : private juce::AudioProcessorParameter::Listener
{
public:
    explicit ParameterLog(juce::RangedAudioParameter& param);
    ~ParameterLog() override;

    std::vector<std::string> take(); // the entries so far, then starts afresh

private:
    void parameterValueChanged(int, float newValue) override;
    void parameterGestureChanged(int, bool starting) override;

    juce::RangedAudioParameter& param;
    std::vector<std::string> entries;
};

// The entries of one complete change gesture to a plain value.
std::vector<std::string> gestureTo(float plain);

// The entries of one complete gesture to a position, or none when nothing is to change.
std::vector<std::string> gestureOrNone(std::optional<int> position);

// Mouse input delivered straight to a control's handlers, in its own coordinates.
class Mouse
{
public:
    explicit Mouse(juce::Component& c) : target(c) {}

    void down(juce::Point<float> at, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier);
    void drag(juce::Point<float> at);
    void up(juce::Point<float> at);
    void click(juce::Point<float> at);
    void doubleClick(juce::Point<float> at);
    void wheel(float deltaY);

private:
    juce::MouseEvent event(juce::Point<float> at, juce::ModifierKeys mods, int clicks) const;

    juce::Component& target;
    juce::Point<float> pressedAt;
    juce::ModifierKeys pressMods;
};

// Swaps the shared control images for strips whose frames are flat, opaque and each
// of its own colour, so a painted pixel tells which frame was drawn. Restores the
// images it replaced when it goes.
class FlatStrips
{
public:
    FlatStrips();
    ~FlatStrips();

    static juce::Image strip(int frameSize, int frames);

    // The frame a pixel of such a strip shows, or nothing when it is no frame's colour.
    static std::optional<int> frameOf(juce::Colour pixel);

private:
    KnobArt saved { KnobArt::Start::empty };
};

// A component painted with its children into a transparent image of its size.
juce::Image paintOf(juce::Component& c);

// The smallest rectangle holding every pixel whose alpha is above the threshold.
juce::Rectangle<int> opaqueBounds(const juce::Image& image, int alphaAbove = 0);

// What a graphics context was told to do with images: the resampling quality in force
// and where each image went.
class ImageCallRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit ImageCallRecorder(const juce::Image& target) : juce::LowLevelGraphicsSoftwareRenderer(target) {}

    struct Call
    {
        juce::Graphics::ResamplingQuality quality;
        juce::Rectangle<float> destination;
    };

    void setInterpolationQuality(juce::Graphics::ResamplingQuality q) override;
    void drawImage(const juce::Image& image, const juce::AffineTransform& transform) override;

    juce::Graphics::ResamplingQuality quality = juce::Graphics::mediumResamplingQuality;
    std::vector<Call> calls;
};
} // namespace controltest
