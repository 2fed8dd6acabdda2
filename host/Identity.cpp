/*
 * Gathers the plug-in's JucePlugin_ build macros into one Identity, so its values are fixed when
 * the host is compiled. The category number is also turned into a readable name, and fourCharCode
 * lets the formatters print packed codes as text.
 */
#include "Identity.h"

namespace host
{
namespace
{
juce::String aaxCategoryName(int category)
{
    // The bit values of the AAX plug-in categories the framework maps onto.
    static const std::pair<int, const char*> names[] = {
        { 0x1, "EQ" },         { 0x2, "Dynamics" },     { 0x4, "PitchShift" },  { 0x8, "Reverb" },
        { 0x10, "Delay" },     { 0x20, "Modulation" },  { 0x40, "Harmonic" },   { 0x80, "NoiseReduction" },
        { 0x100, "Dither" },   { 0x200, "SoundField" }, { 0x400, "HWGenerators" }, { 0x800, "SWGenerators" },
        { 0x1000, "WrappedPlugin" }, { 0x2000, "Effect" },
    };
    // Matches a single bit exactly: 0x2 gives "Dynamics", while 0 or a combination such as 0x3
    // falls through to "None".
    for (const auto& [bit, text] : names)
        if (category == bit)
            return text;
    return "None";
}
} // namespace

Identity buildIdentity()
{
    const juce::String name = JucePlugin_Name;
    const juce::String description = JucePlugin_Desc;
    // The values are matched to Identity's fields by position, so a field moved there must move
    // here too. The two Disable macros are inverted into "allowed" flags, and JUCE_STRINGIFY
    // quotes an identifier that is defined as bare tokens.
    return {
        name,
        JucePlugin_Manufacturer,
        description,
        { description, name },
        JucePlugin_VersionString,
        JucePlugin_VersionCode,
        JucePlugin_AAXCategory,
        aaxCategoryName(JucePlugin_AAXCategory),
        static_cast<juce::uint32>(JucePlugin_AAXManufacturerCode),
        static_cast<juce::uint32>(JucePlugin_AAXProductId),
        JUCE_STRINGIFY(JucePlugin_AAXIdentifier),
        JucePlugin_AAXDisableBypass == 0,
        JucePlugin_AAXDisableMultiMono == 0,
    };
}

juce::String fourCharCode(juce::uint32 code)
{
    juce::String text;
    // Takes the highest byte first, whatever the machine's byte order: 0x56656C74 gives "Velt".
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char>((code >> shift) & 0xff);
    return text;
}
} // namespace host
