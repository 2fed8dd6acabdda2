#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

// Changes this process's environment, as a person would before starting a host.
namespace arttest
{
inline void setEnvironment(const char* name, const char* value)
{
#if JUCE_WINDOWS
    _putenv_s(name, value);
#else
    ::setenv(name, value, 1);
#endif
}

inline void unsetEnvironment(const char* name)
{
#if JUCE_WINDOWS
    _putenv_s(name, "");
#else
    ::unsetenv(name);
#endif
}
} // namespace arttest
