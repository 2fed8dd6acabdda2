#include <gtest/gtest.h>

#include <vector>

#include "host/editor/EditorImage.h"
#include "support/GoldenSnapshot.h"
#include "support/OpenEditor.h"
#include "support/PlainValues.h"

// The whole face against golden snapshots kept in tests/editor/golden. A face that
// strays beyond the tolerance fails and leaves the snapshot and a difference image
// beside the test binary (golden-diff/). A deliberate change of the face is taken on
// by scripts/update-goldens.sh, which writes new golden files.
namespace
{
struct Setting
{
    const char* id;
    float plain;
};

struct GoldenCase
{
    const char* name;
    float scale;
    std::vector<Setting> settings;
};

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every parameter at one end of its range: knob positions 0 or 1, choices first or last.
std::vector<Setting> everyControlAt(bool maximum)
{
    const auto top = [maximum](float last) { return maximum ? last : 0.0f; };
    return { { "gain", top(1) },    { "ratio", top(1) },  { "threshold", top(1) }, { "attack", top(1) },
             { "release", top(1) }, { "armode", top(2) }, { "meter", top(2) },     { "sidechain", top(1) },
             { "lowcut", top(2) },  { "parallel", top(1) }, { "bypass", top(1) } };
}

const GoldenCase goldenCases[] = {
    { "default-055", 0.55f, {} },
    { "default-100", 1.0f, {} },
    { "minimum-055", 0.55f, everyControlAt(false) },
    { "maximum-055", 0.55f, everyControlAt(true) },
    { "bypassed-055", 0.55f, { { "bypass", 1.0f } } },
};

// The editor as the snapshot command paints it: settings first, then enough ticks
// for the needle to settle.
juce::Image face(const GoldenCase& c)
{
    testsupport::OpenEditor open(c.scale);
    for (const auto& s : c.settings)
        testsupport::setPlain(open.processor().apvts, s.id, s.plain);
    for (int i = 0; i < 48; ++i)
        open.editor().timerCallback();
    return host::paintEditor(open.editor());
}

class Golden : public testing::TestWithParam<GoldenCase>
{
};

TEST_P(Golden, FaceMatchesItsGoldenSnapshot)
{
    const auto& c = GetParam();
    testsupport::expectMatchesGolden(face(c), juce::File(ORVEL_GOLDEN_DIR), c.name);
}

std::string caseName(const testing::TestParamInfo<GoldenCase>& param)
{
    return juce::String(param.param.name).replace("-", "_").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editor, Golden, testing::ValuesIn(goldenCases), caseName);

TEST(GoldenComparison, SmallDifferencesPassAndRealOnesFailWithTheirPlaceMarked)
{
    juce::Image base(juce::Image::ARGB, 100, 100, true);
    juce::Graphics(base).fillAll(juce::Colour(0xFF204060));
    auto nudged = base.createCopy();
    nudged.setPixelAt(10, 10, juce::Colour(0xFF284868)); // 8 off in each channel: within tolerance
    auto marked = base.createCopy();
    for (int x = 0; x < 11; ++x)
        marked.setPixelAt(x, 50, juce::Colours::white); // 11 of 10000 pixels: beyond 0.1%
    auto one = base.createCopy();
    one.setPixelAt(99, 99, juce::Colours::white); // a single pixel is allowed

    EXPECT_TRUE(testsupport::compareImages(nudged, base).matches);
    EXPECT_TRUE(testsupport::compareImages(one, base).matches);
    const auto failed = testsupport::compareImages(marked, base);
    EXPECT_FALSE(failed.matches);
    EXPECT_EQ(failed.differentPixels, 11);
    EXPECT_FALSE(testsupport::compareImages(base.rescaled(50, 50), base).matches);

    const auto diff = testsupport::differenceImage(marked, base);
    EXPECT_EQ(diff.getPixelAt(5, 50), juce::Colours::red);
    EXPECT_NE(diff.getPixelAt(5, 51), juce::Colours::red);
}
} // namespace
