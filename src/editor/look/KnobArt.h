#pragma once

#include <juce_graphics/juce_graphics.h>

// The four control images that every knob, switch, lever and the lamp draw from,
// shared by all editors of the process. An image that failed to load is not valid.
class KnobArt
{
public:
    enum class Start
    {
        empty,
        loaded
    };

    explicit KnobArt(Start start);

    juce::Image bigKnob;
    juce::Image smallKnob;
    juce::Image lamp;
    juce::Image toggle;

    // The shared holder of this build (look::platform picks its kind).
    static KnobArt& get();

    // The shared holder, after loading the images when bigKnob is not valid. A control
    // paint may fetch the holder this way in every build; where editors release the
    // images it has to.
    static KnobArt& load();

    // The holder as a control paint fetches it: through load() where editors release
    // the images, else through get().
    static KnobArt& forPaint();

    // Called by a closing editor: empties the shared images where editors release them,
    // and leaves them loaded elsewhere.
    static void releaseImages();

    // Both kinds of shared holder exist in every build so that both can be tested.
    static KnobArt& processLifetimeHolder(); // built loaded on first use, destroyed at exit
    static KnobArt& releasableHolder();      // built empty on first use, never freed

    // This holder, after loading its images when bigKnob is not valid.
    KnobArt& ensureLoaded();

    void loadImages();
    void clearImages();
};
