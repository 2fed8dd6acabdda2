#include <gtest/gtest.h>

#include <cmath>

#include "plugin/ParameterIds.h"
#include "support/OpenEditor.h"
#include "support/PlainValues.h"
#include "support/RepaintCounter.h"

// The 33 ms tick, called directly: the needle, the meter face and what it repaints.
namespace
{
struct Tick : testing::Test
{
    testsupport::OpenEditor open;
    OrvlAudioProcessorEditor& editor = open.editor();
    OrvlAudioProcessor& proc = open.processor();

    void set(const char* id, float plain) { testsupport::setPlain(proc.apvts, id, plain); }

    void meters(float inputDb, float outputDb, float reductionDb)
    {
        proc.inputLevelDb.store(inputDb);
        proc.outputLevelDb.store(outputDb);
        proc.gainReductionDb.store(reductionDb);
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            editor.timerCallback();
    }
};

TEST_F(Tick, BypassedTheNeedleFallsToRestOnAnUnlitFaceInEveryMode)
{
    for (const int mode : { 0, 1, 2 })
    {
        SCOPED_TRACE(mode);
        testsupport::OpenEditor fresh;
        auto& ed = fresh.editor();
        auto& p = fresh.processor();
        // Levels that would swing the needle hard right if the meter were active.
        p.inputLevelDb.store(0.0f);
        p.outputLevelDb.store(0.0f);
        p.gainReductionDb.store(12.0f);
        testsupport::setPlain(p.apvts, orvel::ids::meter, static_cast<float>(mode));
        testsupport::setPlain(p.apvts, orvel::ids::bypass, 1.0f);
        ASSERT_FLOAT_EQ(ed.vu.needleDeg, 14.0f);
        // From 14 degrees towards the rest at -47: -47 + 61 x 0.76^n.
        for (int n = 1; n <= 12; ++n)
        {
            ed.timerCallback();
            EXPECT_NEAR(ed.vu.needleDeg, -47.0f + 61.0f * std::pow(0.76f, static_cast<float>(n)), 1e-3f) << n;
            EXPECT_FALSE(ed.vu.lit);
        }
        for (int n = 0; n < 60; ++n)
            ed.timerCallback();
        EXPECT_NEAR(ed.vu.needleDeg, -47.0f, 1e-4f);
        EXPECT_EQ(ed.vu.mode, mode);
    }
}

TEST_F(Tick, ActiveTheNeedleMovesToTheSelectedMetersMark)
{
    struct Case
    {
        int mode;
        float inputDb, outputDb, reductionDb;
        float target; // the mark of the level the mode selects
    };
    const Case cases[] = {
        { 1, -100.0f, -100.0f, 0.0f, 14.0f },   // Comp, no reduction: 0 dB
        { 0, -18.0f, -100.0f, -6.0f, 14.0f },   // In at -18 dBFS reads 0 dB
        { 2, -100.0f, -18.0f, -6.0f, 14.0f },   // Out likewise
        { 2, 0.0f, -28.0f, 0.0f, -27.9f },      // Out at -28 dBFS: the -10 mark
        { 1, 0.0f, 0.0f, -20.0f, -35.0f },      // Comp, 20 dB of reduction: the -20 mark
        { 0, -100.0f, 0.0f, 0.0f, -47.0f },     // In, silence: at rest
        { 0, 0.0f, -100.0f, 0.0f, 37.9f },      // In, full scale: past the top mark
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.mode) + " towards " + juce::String(c.target));
        testsupport::OpenEditor fresh;
        auto& ed = fresh.editor();
        auto& p = fresh.processor();
        p.inputLevelDb.store(c.inputDb);
        p.outputLevelDb.store(c.outputDb);
        p.gainReductionDb.store(c.reductionDb);
        testsupport::setPlain(p.apvts, orvel::ids::meter, static_cast<float>(c.mode));
        // From 14 degrees towards T: T + (14 - T) x 0.76^n.
        for (int n = 1; n <= 10; ++n)
        {
            ed.timerCallback();
            EXPECT_NEAR(ed.vu.needleDeg, c.target + (14.0f - c.target) * std::pow(0.76f, static_cast<float>(n)), 1e-3f)
                << n;
            EXPECT_TRUE(ed.vu.lit);
        }
        for (int n = 0; n < 60; ++n)
            ed.timerCallback();
        EXPECT_NEAR(ed.vu.needleDeg, c.target, 1e-3f);
    }
}

TEST_F(Tick, LeavingBypassLightsTheFaceAtTheNextTick)
{
    set(orvel::ids::bypass, 1.0f);
    ticks(2);
    ASSERT_FALSE(editor.vu.lit);
    set(orvel::ids::bypass, 0.0f);
    EXPECT_FALSE(editor.vu.lit); // the tick, not the parameter, switches the face
    ticks(1);
    EXPECT_TRUE(editor.vu.lit);
}

TEST_F(Tick, TheMeterIsRepaintedEveryTickAndOnceMoreWhenItsModeChanges)
{
    auto& vuRepaints = testsupport::RepaintCounter::on(editor.vu);
    ticks(1);
    EXPECT_EQ(vuRepaints.take(), 1); // the default mode, Comp, is the meter's own
    set(orvel::ids::meter, 0.0f);
    EXPECT_EQ(vuRepaints.take(), 0); // nothing until the tick
    ticks(1);
    EXPECT_EQ(editor.vu.mode, 0);
    EXPECT_EQ(vuRepaints.take(), 2);
    ticks(3);
    EXPECT_EQ(vuRepaints.take(), 3);
}

TEST_F(Tick, TheHeaderIsRepaintedOnceWhenThePresetNameChanges)
{
    auto& headerRepaints = testsupport::RepaintCounter::on(editor.header);
    // The name last seen starts empty, so the first tick repaints the header.
    ticks(1);
    EXPECT_EQ(headerRepaints.take(), 1);
    ticks(5);
    EXPECT_EQ(headerRepaints.take(), 0);

    const auto other = PresetManager::factory().back().name;
    ASSERT_NE(juce::String(other), proc.presetManager.currentName());
    proc.presetManager.load(other);
    ticks(1);
    EXPECT_EQ(headerRepaints.take(), 1);
    ticks(5);
    EXPECT_EQ(headerRepaints.take(), 0);
    // The same name loaded again is no change.
    proc.presetManager.load(other);
    ticks(1);
    EXPECT_EQ(headerRepaints.take(), 0);
}

TEST_F(Tick, TheTickRepaintsNothingButTheMeterAndTheHeader)
{
    ticks(1);
    auto& vuRepaints = testsupport::RepaintCounter::on(editor.vu);
    auto& knobRepaints = testsupport::RepaintCounter::on(*editor.gainKnob);
    auto& panelRepaints = testsupport::RepaintCounter::on(editor.panel);
    ticks(4);
    EXPECT_EQ(vuRepaints.take(), 4);
    // The panel hears of each of the meter's repaints as its parent, and of nothing else.
    EXPECT_EQ(panelRepaints.take(), 4);
    EXPECT_EQ(knobRepaints.take(), 0);
}
} // namespace
