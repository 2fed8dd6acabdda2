#include "RemoveOnInterrupt.h"

#include <atomic>
#include <cstring>
#include <unistd.h>

namespace cli
{
namespace
{
// A signal may be taken by any of the process's threads, so signals are held
// back by the handler itself, not by a thread's signal mask, and the flags are
// atomics (lock-free, so the handler may touch them). The path is written
// before armed is set.
char pathToRemove[4096];
std::atomic<int> armed { 0 };
std::atomic<int> held { 0 };
std::atomic<int> pending { 0 };
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads these");
constexpr int kSignals[] = { SIGINT, SIGTERM, SIGHUP };

void endFor(int signal)
{
    if (armed != 0)
        unlink(pathToRemove);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

extern "C" void onSignal(int signal)
{
    if (held != 0)
        pending = signal;
    else
        endFor(signal);
}

void handleSignals(bool handle)
{
    for (const int signal : kSignals)
        std::signal(signal, handle ? onSignal : SIG_DFL);
}
} // namespace

RemoveOnInterrupt::RemoveOnInterrupt(const juce::File& file)
{
    jassert(armed == 0);
    std::strncpy(pathToRemove, file.getFullPathName().toRawUTF8(), sizeof(pathToRemove) - 1);
    armed = 1;
    handleSignals(true);
}

RemoveOnInterrupt::~RemoveOnInterrupt()
{
    armed = 0;
    handleSignals(held != 0);
}

SignalsHeld::SignalsHeld()
{
    jassert(held == 0);
    pending = 0;
    held = 1;
    handleSignals(true);
}

SignalsHeld::~SignalsHeld()
{
    held = 0;
    if (pending != 0)
        endFor(pending);
    handleSignals(armed != 0);
}
} // namespace cli
