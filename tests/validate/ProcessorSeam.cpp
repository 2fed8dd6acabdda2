#include "validate/ProcessorSeam.h"

namespace
{
// Set and cleared on the message thread while no check runs.
std::function<juce::AudioProcessor*()> factory;
} // namespace

// The linker sends every call of createPluginFilter here, and this name to the original.
extern "C" juce::AudioProcessor* __real__Z18createPluginFilterv();

extern "C" juce::AudioProcessor* __wrap__Z18createPluginFilterv()
{
    return factory ? factory() : __real__Z18createPluginFilterv();
}

namespace validate_test
{
ScopedProcessor::ScopedProcessor(std::function<juce::AudioProcessor*()> make)
{
    factory = std::move(make);
}

ScopedProcessor::~ScopedProcessor()
{
    factory = nullptr;
}
} // namespace validate_test
