#include "PresetNames.h"

namespace orvel
{
namespace
{
bool isDeviceName(const juce::String& name)
{
    // A device keeps its meaning with an extension after it, and with spaces
    // before that extension.
    const auto stem = name.upToFirstOccurrenceOf(".", false, false).trimEnd().toUpperCase();
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL")
        return true;
    return stem.length() == 4 && (stem.startsWith("COM") || stem.startsWith("LPT")) && stem[3] >= '1'
           && stem[3] <= '9';
}
} // namespace

bool isPresetName(const juce::String& name)
{
    if (name.isEmpty() || name.endsWithChar('.') || name.endsWithChar(' ') || name.containsAnyOf("<>:\"/\\|?*"))
        return false;
    for (const auto c : name)
        if (c < 0x20)
            return false;
    return !isDeviceName(name);
}
} // namespace orvel
