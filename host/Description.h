#pragma once

#include <juce_core/juce_core.h>

#include <vector>

#include "Identity.h"
#include "Instance.h"
#include "StemFormats.h"

namespace host
{
// One component the host registers: a main input and output format, with a mono side-chain.
struct Configuration
{
    StemFormat input;
    StemFormat output;
    juce::uint32 nativeId;
    juce::uint32 audioSuiteId;
};

struct ParameterInfo
{
    juce::String id;
    juce::String name;
    float minimum;
    float maximum;
    float interval;
    float defaultValue; // in the parameter's own range
    juce::String defaultText;
};

struct Description
{
    Identity identity;
    std::vector<Configuration> configurations;
    std::vector<ParameterInfo> parameters;
    juce::String bypassParameterId;
    bool hasEditor;
    bool acceptsMidi;
    bool producesMidi;
};

// Built as the framework's AAX client builds it: from the build settings and a
// short-lived processor that is gone when this returns.
Description describe(const ProcessorFactory& make = createPluginFilter);

juce::String describeAsText(const Description& description);
juce::String describeAsJson(const Description& description);
} // namespace host
