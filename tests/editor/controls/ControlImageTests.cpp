/*
 * Paints five controls through a recording graphics context to check their resampling quality,
 * then clears one shared image at a time and checks that the control paints nothing yet still
 * answers a click. Both tests take their controls from one fixture, which builds them around a
 * real processor. The images are shared through KnobArt::get(), so the second test relies on
 * FlatStrips to put them back before other tests paint.
 */
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "editor/controls/PanelKnob.h"
#include "editor/controls/PowerLamp.h"
#include "editor/controls/RotarySwitch.h"
#include "editor/controls/ToggleLever.h"
#include "editor/controls/VUMeter.h"
#include "editor/look/Platform.h"
#include "plugin/ParameterIds.h"
#include "plugin/PluginProcessor.h"

// What every control does with the shared images: the quality it draws them at, and
// what it still does when its image is missing.
namespace
{
// proc stands first because members are built in order and destroyed in reverse: the parameters
// exist before the controls that take them and outlive them.
class ControlImageTest : public testing::Test
{
protected:
    float plain(const char* id) const
    {
        auto* p = proc.apvts.getParameter(id);
        return p->convertFrom0to1(p->getValue());
    }

    OrvlAudioProcessor proc;
    PanelKnob knob { *proc.apvts.getParameter(orvel::ids::gain), 56.0f, {} };
    RotarySwitch rotary { *proc.apvts.getParameter(orvel::ids::meter), 3, 40.0f };
    ToggleLever lever { *proc.apvts.getParameter(orvel::ids::lowcut), false };
    PowerLamp lamp { *proc.apvts.getParameter(orvel::ids::bypass) };
    VUMeter meter;
};

TEST_F(ControlImageTest, EveryControlDrawsItsImagesAtTheBuildsQuality)
{
    // High where the build asks for it, else whatever the context was using (low here).
    const auto expected = look::platform.imageQuality == look::ImageQuality::high
                              ? juce::Graphics::highResamplingQuality
                              : juce::Graphics::lowResamplingQuality;
    const std::pair<const char*, juce::Component*> controls[] = {
        { "knob", &knob }, { "switch", &rotary }, { "lever", &lever }, { "lamp", &lamp }, { "meter", &meter },
    };
    for (const auto& [name, control] : controls)
    {
        SCOPED_TRACE(name);
        control->setBounds(0, 0, 420, 232);
        juce::Image canvas(juce::Image::ARGB, 420, 232, true);
        controltest::ImageCallRecorder recorder(canvas);
        juce::Graphics g(recorder);
        // Low differs from the recorder's initial medium, so a recorded low proves that the
        // context's own setting reached the image call.
        g.setImageResamplingQuality(juce::Graphics::lowResamplingQuality);
        control->paintEntireComponent(g, false);
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].quality, expected);
    }
}

TEST_F(ControlImageTest, WithoutItsImageAControlDrawsNothingButStillSetsItsParameter)
{
    // Clicks start from the defaults of a fresh processor: the switch steps from 1 to 2, the lamp
    // takes bypass from 0 to 1.
    const struct
    {
        const char* id;
        juce::Image KnobArt::*image;
        juce::Component& control;
        float after; // the parameter after a click at the centre
    } cases[] = {
        { orvel::ids::meter, &KnobArt::smallKnob, rotary, 2.0f },
        { orvel::ids::lowcut, &KnobArt::toggle, lever, 1.0f },
        { orvel::ids::bypass, &KnobArt::lamp, lamp, 1.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Made anew on each pass, so the image cleared below is back before the next control is
        // painted.
        const controltest::FlatStrips strips;
        KnobArt::get().*c.image = {};
        c.control.setBounds(0, 0, 110, 110);
        EXPECT_TRUE(controltest::opaqueBounds(controltest::paintOf(c.control)).isEmpty());
        controltest::Mouse { c.control }.click({ 55.0f, 55.0f });
        EXPECT_EQ(plain(c.id), c.after);
    }
}
} // namespace
