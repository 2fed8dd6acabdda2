#pragma once

#include "Validation.h"

namespace host::validation
{
// What a running check draws on: the settings and its own random sequence.
class Context
{
public:
    Context(const Settings& settings, const juce::String& checkName);

    // A count chosen for the default strictness, scaled to the one asked for; at least 1.
    int times(int atDefault) const;
    // The same for a duration.
    double milliseconds(double atDefault) const;

    const Settings& settings;
    juce::Random random;
};
} // namespace host::validation
