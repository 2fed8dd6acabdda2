#pragma once

#include <juce_core/juce_core.h>

namespace host
{
// What the host reads of the plug-in's build settings.
struct Identity
{
    juce::String name;
    juce::String manufacturer;
    juce::String description;
    juce::StringArray packageNames;
    juce::String version;
    int versionCode;
    int aaxCategory;
    juce::String aaxCategoryName;
    juce::uint32 manufacturerId;
    juce::uint32 productId;
    juce::String effectIdentifier;
    bool canBypass;
    bool multiMonoAllowed;
};

Identity buildIdentity();

// 'Velt' style text for a four-character code.
juce::String fourCharCode(juce::uint32 code);
} // namespace host
