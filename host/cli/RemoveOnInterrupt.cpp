#include "RemoveOnInterrupt.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace cli
{
namespace
{
// Written before the handler is installed and read only by it.
char pathToRemove[4096];
volatile std::sig_atomic_t armed = 0;
constexpr int kSignals[] = { SIGINT, SIGTERM, SIGHUP };

extern "C" void removeAndEnd(int signal)
{
    if (armed != 0)
        unlink(pathToRemove);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
} // namespace

RemoveOnInterrupt::RemoveOnInterrupt(const juce::File& file)
{
    jassert(armed == 0);
    std::strncpy(pathToRemove, file.getFullPathName().toRawUTF8(), sizeof(pathToRemove) - 1);
    armed = 1;
    for (const int signal : kSignals)
        std::signal(signal, removeAndEnd);
}

RemoveOnInterrupt::~RemoveOnInterrupt()
{
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
    armed = 0;
}
} // namespace cli
