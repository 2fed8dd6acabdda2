#pragma once

#include <juce_core/juce_core.h>

namespace orvel
{
// Whether a preset of this name can be a plain file of its own in the presets
// folder on every platform the plug-in runs on, so that a folder copied from
// one machine to another keeps working. Refused: the empty name, the
// characters < > : " / \ | ? * and control characters, a trailing dot or
// space, and the names of devices (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to
// LPT9 in any case, also before an extension).
bool isPresetName(const juce::String& name);
} // namespace orvel
