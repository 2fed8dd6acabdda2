#pragma once

#include <juce_core/juce_core.h>

// Everything the macOS and Windows builds do differently in the look code, chosen here
// once. Both variants are plain code in every build, so both compile and are tested anywhere.
namespace look
{
// How panelFont picks its family when ORVL_FONT names none.
enum class FontRule
{
    macOS,   // ORVL_FONT when set, even empty; else "Gill Sans"
    windows  // ORVL_FONT when not empty; else "Gill Sans MT" when installed; else the default sans-serif
};

// How long the shared control images stay loaded.
enum class ArtHolder
{
    processLifetime,   // loaded on first use, kept until the process ends
    releasedByEditors  // starts empty, loaded by KnobArt::load, emptied by each closing editor
};

// How faceplate images (plate, meter faces, control frames) are resampled.
enum class ImageQuality
{
    contextDefault, // whatever the graphics context uses
    high            // set to high before every image is drawn
};

struct Platform
{
    FontRule fontRule;
    ArtHolder artHolder;
    ImageQuality imageQuality;
};

#if JUCE_MAC
inline constexpr Platform platform { FontRule::macOS, ArtHolder::processLifetime, ImageQuality::contextDefault };
#elif JUCE_WINDOWS
inline constexpr Platform platform { FontRule::windows, ArtHolder::releasedByEditors, ImageQuality::high };
#else
// Not a shipped build: the font rule that asks what is installed, images that stay
// loaded so that paints through KnobArt::get draw them, and high-quality resampling.
inline constexpr Platform platform { FontRule::windows, ArtHolder::processLifetime, ImageQuality::high };
#endif
} // namespace look
