/*
 * Both ends go through put(), where no value means unset, so a variable that was absent before is
 * removed again.
 */
#include "ScopedEnvironment.h"

#include <cstdlib>

namespace testsupport
{
namespace
{
void put(const juce::String& name, const std::optional<juce::String>& value)
{
    if (value)
        ::setenv(name.toRawUTF8(), value->toRawUTF8(), 1);
    else
        ::unsetenv(name.toRawUTF8());
}
} // namespace

ScopedEnvironment::ScopedEnvironment(const char* variable, std::optional<juce::String> value) : name(variable)
{
    // Copied before put(), since setenv may invalidate the pointer getenv returned.
    if (const auto* old = std::getenv(variable))
        previous = juce::String::fromUTF8(old);
    put(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    put(name, previous);
}
} // namespace testsupport
