/*
 * Loads presets by name, from factory records and from files written by hand, and compares the
 * processor's parameters with what should have arrived. A test moves the parameters to known
 * values, calls load, then reads plain values and the current name back. Parameters start away
 * from the factory values and defaults, so one that load skipped shows up as unchanged and one it
 * wrongly reset shows up as moved. Rejected input must leave both the parameters and the name as
 * they were.
 */
#include "presets/PresetTestSupport.h"

namespace presets_test
{
namespace
{
// Away from every factory value and from every parameter's default.
const Values kOddValues = {
    { "gain", 0.91f },    { "ratio", 0.12f },  { "threshold", 0.47f }, { "attack", 0.05f },
    { "release", 0.95f }, { "armode", 1.0f },  { "meter", 0.0f },      { "sidechain", 1.0f },
    { "lowcut", 1.0f },   { "parallel", 0.6f }, { "bypass", 1.0f },
};

// Checks just the ids present in the map; a parameter left out goes unchecked. The tolerance
// absorbs float conversion and is far below the knob step of 0.0001, so a value one step off still
// fails.
void expectValues(OrvlAudioProcessor& proc, const Values& expected)
{
    for (const auto& [id, value] : expected)
        EXPECT_NEAR(plainValue(proc, id), value, 1.0e-6f) << id;
}

TEST_F(PresetTest, DefaultRecordHoldsTheParameterDefaults)
{
    // The first factory record is taken as the default one, so reordering the factory list would
    // break this test. Meter, sidechain and bypass are absent here because a factory load does not
    // set them.
    const auto& d = PresetManager::factory().front();
    const std::pair<const char*, float> values[] = {
        { "gain", d.gain },         { "ratio", d.ratio },     { "threshold", d.threshold },
        { "attack", d.attack },     { "release", d.release }, { "armode", float(d.armode) },
        { "lowcut", float(d.lowcut) }, { "parallel", d.parallel },
    };
    for (const auto& [id, value] : values)
    {
        auto* param = proc.apvts.getParameter(id);
        // Both sides are normalised to 0..1, and the comparison is exact: a record value that is
        // merely close to the default fails.
        EXPECT_EQ(param->convertTo0to1(value), param->getDefaultValue()) << id;
    }
}

TEST_F(PresetTest, FactoryLoadSetsEightParametersAndLeavesMeterSidechainAndBypass)
{
    for (const auto& preset : PresetManager::factory())
    {
        SCOPED_TRACE(preset.name);
        // Repeated for each preset: otherwise a parameter that load skipped could still hold a
        // matching value from the preset before.
        setValues(proc, kOddValues);
        presets.load(preset.name);

        EXPECT_EQ(presets.currentName(), preset.name);
        // Snapping to steps of 0.0001 moves a value by at most half a step, so a record with more
        // decimals still passes; 0.123456, for example, would land on 0.1235, about 0.000044 away.
        const float step = 0.00005f; // half the knobs' step
        EXPECT_NEAR(plainValue(proc, "gain"), preset.gain, step);
        EXPECT_NEAR(plainValue(proc, "ratio"), preset.ratio, step);
        EXPECT_NEAR(plainValue(proc, "threshold"), preset.threshold, step);
        EXPECT_NEAR(plainValue(proc, "attack"), preset.attack, step);
        EXPECT_NEAR(plainValue(proc, "release"), preset.release, step);
        EXPECT_NEAR(plainValue(proc, "parallel"), preset.parallel, step);
        // Choices are small whole numbers, which a float holds exactly, so no tolerance is needed.
        EXPECT_EQ(plainValue(proc, "armode"), float(preset.armode));
        EXPECT_EQ(plainValue(proc, "lowcut"), float(preset.lowcut));
        // These three are the kOddValues entries that no factory load may touch.
        expectValues(proc, { { "meter", 0.0f }, { "sidechain", 1.0f }, { "bypass", 1.0f } });
    }
    // The home is new for each test, so the missing folder shows that factory loads create nothing
    // on disk.
    EXPECT_FALSE(PresetManager::presetsFolder().exists());
}

TEST_F(PresetTest, UserPresetRestoresAllElevenIncludingBypass)
{
    setValues(proc, kOddValues);
    ASSERT_TRUE(presets.save("Everything"));
    // Read back from the processor rather than taken from kOddValues, because the check after the
    // reload is an exact comparison.
    const auto saved = allValues(proc);

    presets.load("Room Crush");
    // The factory load leaves these three alone, so they are moved by hand: meter 0 to 1,
    // sidechain 1 to 0, bypass 1 to 0. Without this the reload could omit them and still pass.
    setValues(proc, { { "meter", 1.0f }, { "sidechain", 0.0f }, { "bypass", 0.0f } });
    presets.load("Everything");

    EXPECT_EQ(allValues(proc), saved);
    EXPECT_EQ(presets.currentName(), "Everything");
}

TEST_F(PresetTest, FactoryNamedUserFileIsListedButNeverRead)
{
    writePresetFile("Default", R"(<ORVL_PRESET><PARAM id="gain" value="0.9"/><PARAM id="bypass" value="1"/></ORVL_PRESET>)");
    presets.load("Rap-ish");
    presets.load("Default");

    // The file holds gain 0.9 and bypass 1. Gain 0.33 and bypass 0 show that the factory record
    // won over the file of the same name.
    EXPECT_NEAR(plainValue(proc, "gain"), 0.33f, 0.00005f);
    EXPECT_EQ(plainValue(proc, "bypass"), 0.0f);
    EXPECT_EQ(presets.userNames(), juce::StringArray("Default"));
    EXPECT_EQ(presets.allNames().size(), 8);

    // The name now stands in both the factory and the user list; one step forward from it must
    // reach the factory preset Vocal Smooth.
    presets.step(+1);
    EXPECT_EQ(presets.currentName(), "Vocal Smooth");
}

// One file and its effect: the label names the failing row in the trace, and an empty map means
// that load takes the name but moves no parameter.
struct ReadCase
{
    const char* what;
    const char* text;
    Values changed; // every other parameter keeps its value
};

TEST_F(PresetTest, ReaderTakesWhatItCanFromAnyWellFormedFile)
{
    // Element names match by exact case, so the lower-case param in the second row leaves attack
    // at 0.05. Values are clamped to the parameter's range and snapped to its step: armode 5
    // becomes 2, armode 1.6 becomes 2, release 0.00004 becomes 0. An entry that is present but
    // unusable still writes 0, whereas an absent entry writes nothing.
    const ReadCase cases[] = {
        { "partial", R"(<ORVL_PRESET><PARAM id="ratio" value="0.25"/></ORVL_PRESET>)", { { "ratio", 0.25f } } },
        { "foreign root, other elements and attributes ignored",
          R"(<?xml version="1.0"?><SOMETHING x="1"><PARAM id="gain" value="0.7" extra="3"/><OTHER id="ratio" value="0.1"/><param id="attack" value="0.2"/></SOMETHING>)",
          { { "gain", 0.7f } } },
        { "unknown id skipped", R"(<X><PARAM id="nope" value="1"/><PARAM id="attack" value="0.2"/></X>)",
          { { "attack", 0.2f } } },
        { "missing value reads as 0",
          R"(<X><PARAM id="threshold"/><PARAM id="bypass"/><PARAM id="armode"/><PARAM id="lowcut"/></X>)",
          { { "threshold", 0.0f }, { "bypass", 0.0f }, { "armode", 0.0f }, { "lowcut", 0.0f } } },
        { "text that is no number reads as 0",
          R"(<X><PARAM id="release" value="abc"/><PARAM id="parallel" value="nan"/></X>)",
          { { "release", 0.0f }, { "parallel", 0.0f } } },
        { "out of range clamped",
          R"(<X><PARAM id="gain" value="7"/><PARAM id="ratio" value="-3"/><PARAM id="armode" value="5"/><PARAM id="lowcut" value="-1"/><PARAM id="bypass" value="-5"/><PARAM id="meter" value="9"/><PARAM id="threshold" value="inf"/></X>)",
          { { "gain", 1.0f }, { "ratio", 0.0f }, { "armode", 2.0f }, { "lowcut", 0.0f }, { "bypass", 0.0f }, { "meter", 2.0f }, { "threshold", 1.0f } } },
        { "unsnapped values snapped",
          R"(<X><PARAM id="attack" value="0.123456"/><PARAM id="release" value="0.00004"/><PARAM id="armode" value="1.6"/><PARAM id="sidechain" value="0.4"/></X>)",
          { { "attack", 0.1235f }, { "release", 0.0f }, { "armode", 2.0f }, { "sidechain", 0.0f } } },
        { "second entry wins", R"(<X><PARAM id="gain" value="0.1"/><PARAM id="gain" value="0.2"/></X>)",
          { { "gain", 0.2f } } },
        { "no PARAM at all", R"(<X/>)", {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        setValues(proc, kOddValues);
        // Sets the name back to something other than "Case", which the previous round left behind;
        // otherwise a load that failed to set the name would go unnoticed. It also moves eight
        // parameters, hence the second setValues.
        presets.load("Bass Glue");
        setValues(proc, kOddValues);
        writePresetFile("Case", c.text);

        presets.load("Case");

        // A fresh copy per round, so changes expected in one row do not leak into the next.
        auto expected = kOddValues;
        for (const auto& [id, value] : c.changed)
            expected[id] = value;
        expectValues(proc, expected);
        EXPECT_EQ(presets.currentName(), "Case");
    }
}

TEST_F(PresetTest, UnreadableFileChangesNothingNotEvenTheName)
{
    // The malformed row holds a complete PARAM entry before the missing end tag. Its gain of 0.2
    // must not arrive: nothing is applied from a file that fails as a whole.
    const std::pair<const char*, const char*> cases[] = {
        { "empty", "" },
        { "malformed", R"(<ORVL_PRESET><PARAM id="gain" value="0.2"/>)" },
        { "not XML", "gain=0.2" },
    };
    // Load first, then set: the other order would let the preset overwrite eight of the odd
    // values.
    presets.load("Bass Glue");
    setValues(proc, kOddValues);

    for (const auto& [what, text] : cases)
    {
        SCOPED_TRACE(what);
        writePresetFile("Broken", text);
        presets.load("Broken");
        // No file of this name exists; a missing file has to behave like an unreadable one.
        presets.load("Missing");
        expectValues(proc, kOddValues);
        EXPECT_EQ(presets.currentName(), "Bass Glue");
    }
}
TEST_F(PresetTest, TextTheParserCannotTakeCountsAsNotWellFormed)
{
    // A processing instruction before text inside an element sends the
    // framework's XML parser into an endless loop; malformed UTF-8 too.
    const std::vector<std::vector<unsigned char>> cases = {
        { '<', '?', '?', '>', '<', 'T', '>', '<', '?', '?', '>', 0xB9 },
        [] {
            std::vector<unsigned char> bytes { '<', '7', 'R' };
            bytes.insert(bytes.end(), 43, 0xEC);
            return bytes;
        }(),
        { '<', 'X', '>', '<', 'P', 'A', 'R', 'A', 'M', ' ', 'i', 'd', '=', '"', 'g', 'a', 'i', 'n', '"', ' ', 'v',
          'a', 'l', 'u', 'e', '=', '"', '0', '.', '2', '"', '/', '>', 0xC3, '<', '/', 'X', '>' },
        { '<', 'X', '>', '<', '?', 'p', '?', '>', 't', 'e', 'x', 't', '<', '/', 'X', '>' },
    };
    presets.load("Bass Glue");
    setValues(proc, kOddValues);
    // If load handed one of these texts to the parser, the test would hang rather than report a
    // failure.
    for (const auto& bytes : cases)
    {
        // The helper takes a string, which cannot carry malformed UTF-8, so it makes an empty file
        // and the raw bytes replace its content.
        const auto file = writePresetFile("Broken", "");
        ASSERT_TRUE(file.replaceWithData(bytes.data(), bytes.size()));
        presets.load("Broken");
        expectValues(proc, kOddValues);
        EXPECT_EQ(presets.currentName(), "Bass Glue");
    }
}
} // namespace
} // namespace presets_test
