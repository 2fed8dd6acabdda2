#pragma once

#include <juce_graphics/juce_graphics.h>

#include "support/ImageCompare.h"

namespace testsupport
{
// Compares an opaque image with its golden snapshot NAME.png in the folder, within the
// tolerance. A mismatch fails the test and leaves the image and a difference image in
// golden-diff/ beside the test binary. With ORVEL_UPDATE_GOLDENS=1 (scripts/update-goldens.sh)
// the image is written as the new golden snapshot instead.
void expectMatchesGolden(const juce::Image& actual, const juce::File& folder, const juce::String& name,
                         ImageTolerance tolerance = {});
} // namespace testsupport
