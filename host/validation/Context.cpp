/*
 * Scales a check's work by strictness and seeds its random sequence from seed and name, so checks
 * don't depend on their order.
 */
#include "Context.h"

namespace host::validation
{
namespace
{
constexpr int kDefaultStrictness = 5;
}

Context::Context(const Settings& s, const juce::String& checkName)
    : settings(s), random(s.seed * 1000003 + checkName.hashCode64())
{
}

int Context::times(int atDefault) const
{
    // Integer division: 4 stays 4 at strictness 5, and at 1 becomes 0, raised to 1.
    return juce::jmax(1, atDefault * settings.strictness / kDefaultStrictness);
}

double Context::milliseconds(double atDefault) const
{
    return atDefault * settings.strictness / kDefaultStrictness;
}
} // namespace host::validation
