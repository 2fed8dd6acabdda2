/*
 * Paints five controls, each into its own recording context, and compares the quality of the
 * single image call with what the build's platform settings call for. The controls share one
 * processor and are painted directly, without a window or message loop.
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

namespace
{
// Every control draws its images at this build's quality: high where the build asks
// for it, else whatever the context was using (low here).
TEST(ControlImageQuality, EveryControlDrawsItsImagesAtTheBuildsQuality)
{
    const auto expected = look::platform.imageQuality == look::ImageQuality::high
                              ? juce::Graphics::highResamplingQuality
                              : juce::Graphics::lowResamplingQuality;

    // Declared ahead of the controls so that it is destroyed after them; they are built on its
    // parameters.
    OrvlAudioProcessor proc;
    auto& params = proc.apvts;
    PanelKnob knob { *params.getParameter(orvel::ids::gain), 56.0f, {} };
    RotarySwitch rotary { *params.getParameter(orvel::ids::meter), 3, 40.0f };
    ToggleLever lever { *params.getParameter(orvel::ids::lowcut), false };
    PowerLamp lamp { *params.getParameter(orvel::ids::bypass) };
    VUMeter meter;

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
        // Set before painting, so a control that leaves the quality alone is recorded with low
        // rather than the recorder's initial medium.
        g.setImageResamplingQuality(juce::Graphics::lowResamplingQuality);
        control->paintEntireComponent(g, false);
        // Stops the test here if the count is wrong, since calls[0] does not exist when nothing
        // was drawn.
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].quality, expected);
    }
}
} // namespace
