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

struct Platform
{
    FontRule fontRule;
    ArtHolder artHolder;
};

#if JUCE_MAC
inline constexpr Platform platform { FontRule::macOS, ArtHolder::processLifetime };
#elif JUCE_WINDOWS
inline constexpr Platform platform { FontRule::windows, ArtHolder::releasedByEditors };
#else
// Not a shipped build: the font rule that asks what is installed, and images that stay
// loaded so that paints through KnobArt::get draw them.
inline constexpr Platform platform { FontRule::windows, ArtHolder::processLifetime };
#endif
} // namespace look
