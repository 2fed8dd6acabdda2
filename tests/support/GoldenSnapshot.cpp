/*
 * Compares a rendered image with a stored PNG, or overwrites that PNG when the environment asks
 * for it. compareImages gives the verdict, and after a mismatch differenceImage supplies a picture
 * of where it lies.
 */
#include "GoldenSnapshot.h"

#include <gtest/gtest.h>

#include "host/editor/EditorImage.h"

namespace testsupport
{
namespace
{
juce::File diffFolder()
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile).getSiblingFile("golden-diff");
}

bool updating()
{
    return juce::SystemStats::getEnvironmentVariable("ORVEL_UPDATE_GOLDENS", {}) == "1";
}
} // namespace

void expectMatchesGolden(const juce::Image& actual, const juce::File& folder, const juce::String& name,
                         ImageTolerance tolerance)
{
    const auto file = folder.getChildFile(name + ".png");
    if (updating())
    {
        // Opaque: kept without its alpha channel, the file is a quarter smaller.
        ASSERT_TRUE(host::writePng(actual.convertedToFormat(juce::Image::RGB), file).wasOk()) << file.getFullPathName();
        // Nothing is compared in this mode.
        return;
    }
    const auto expected = juce::ImageFileFormat::loadFrom(file);
    // ASSERT_TRUE returns from this function, which is why it must stay void; the calling test
    // carries on.
    ASSERT_TRUE(expected.isValid()) << file.getFullPathName() << " is missing: run scripts/update-goldens.sh";
    const auto comparison = compareImages(actual, expected, tolerance);
    if (!comparison.matches)
    {
        diffFolder().createDirectory();
        const auto shot = diffFolder().getChildFile(name + "-actual.png");
        const auto diff = diffFolder().getChildFile(name + "-diff.png");
        host::writePng(actual, shot);
        // Images of different sizes give an invalid difference image, so only the actual one is
        // written then.
        if (const auto d = differenceImage(actual, expected, tolerance); d.isValid())
            host::writePng(d, diff);
        ADD_FAILURE() << name << ": " << comparison.summary() << "; see " << shot.getFullPathName() << " and "
                      << diff.getFullPathName();
    }
}
} // namespace testsupport
