#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <optional>

#include "editor/look/Platform.h"

// The font of all lettering on the faceplate. Its family and size factor come from
// ORVL_FONT and ORVL_FONT_SCALE, read on the first call and kept for the process.
juce::Font panelFont(float size, bool bold);

namespace look
{
// The value of an environment variable, or nothing when it is not set at all.
std::optional<juce::String> environmentValue(const juce::String& name);

// The family for the value of ORVL_FONT under a rule; the installed typefaces are
// asked for only when the rule needs them.
juce::String panelFontFamily(FontRule rule, const std::optional<juce::String>& fontVariable,
                             const std::function<juce::StringArray()>& installedTypefaces);

// The size factor for the value of ORVL_FONT_SCALE: its leading number, 0 when there is none.
float panelFontFactor(const std::optional<juce::String>& scaleVariable);

struct PanelFontSettings
{
    juce::String family;
    float factor;
};

// The settings of this process: worked out from the environment on the first call, then kept.
const PanelFontSettings& panelFontSettings();
} // namespace look
