/*
 * Drives one processor through a host's sequence: create, set the layout, prepare, process, and
 * release on destruction. The last rate and block size are remembered, so that process and
 * setSidechainConnected can prepare again without being told them. Before the first prepare the
 * block size is 0, so a non-empty block prepares at the default 48 kHz.
 */
#include "Instance.h"

namespace host
{
// Takes ownership of the processor that make returns, but keeps only a reference to access, which
// must outlive the instance.
Instance::Instance(int mainChannels, int sidechainChannels, const ProcessorFactory& make,
                   const PluginAccess& access)
    : proc(make()), pluginAccess(access), channels(mainChannels)
{
    accepted = applyLayout(sidechainChannels);
}

Instance::~Instance()
{
    // The editor refers to the processor, so it goes first.
    closeView();
    proc->releaseResources();
}

namespace
{
juce::AudioChannelSet channelSet(int count)
{
    if (count == 1)
        return juce::AudioChannelSet::mono();
    if (count == 2)
        return juce::AudioChannelSet::stereo();
    return count <= 0 ? juce::AudioChannelSet::disabled() : juce::AudioChannelSet::discreteChannels(count);
}
} // namespace

bool Instance::applyLayout(int sidechainChannels)
{
    const auto main = channelSet(channels);
    // Starts from the current layout, so buses beyond those set here keep their channels.
    auto layout = proc->getBusesLayout();
    layout.inputBuses.getReference(0) = main;
    layout.outputBuses.getReference(0) = main;
    // A processor with a single input bus ignores the side-chain count.
    if (layout.inputBuses.size() > 1)
        layout.inputBuses.getReference(1) = channelSet(sidechainChannels);
    return proc->setBusesLayout(layout);
}

void Instance::prepare(double sampleRate, int maximumBlockSize)
{
    rate = sampleRate;
    blockSize = maximumBlockSize;
    // Set first, so that prepareToPlay can already query the new rate and block size.
    proc->setRateAndBufferSizeDetails(sampleRate, maximumBlockSize);
    proc->prepareToPlay(sampleRate, maximumBlockSize);
}

void Instance::process(juce::AudioBuffer<float>& buffer)
{
    const juce::ScopedLock callbackLock(proc->getCallbackLock());
    // After preparing for 512, a block of 700 prepares again, and later blocks up to 700 do not.
    if (buffer.getNumSamples() > blockSize)
        prepare(rate, buffer.getNumSamples());
    // Drops events the processor left in the buffer during the last block.
    midi.clear();
    proc->processBlock(buffer, midi);
}

void Instance::setSidechainConnected(bool connected)
{
    proc->releaseResources();
    applyLayout(connected ? 1 : 0);
    prepare(rate, blockSize);
}

bool Instance::sidechainConnected() const
{
    return proc->getBusCount(true) > 1 && proc->getChannelCountOfBus(true, 1) > 0;
}

int Instance::bufferChannels() const
{
    // Processing is in place, so one buffer must hold whichever side is wider: stereo with a mono
    // side-chain needs max(3, 2) = 3 channels.
    return juce::jmax(proc->getTotalNumInputChannels(), proc->getTotalNumOutputChannels());
}

juce::MemoryBlock Instance::saveState()
{
    juce::MemoryBlock chunk;
    proc->getStateInformation(chunk);
    return chunk;
}

void Instance::restoreState(const void* data, int size)
{
    proc->setStateInformation(data, size);
}

void Instance::openView()
{
    // A second call keeps the open view. The editor belongs to this instance from here on.
    if (editor == nullptr)
        editor.reset(proc->createEditorIfNeeded());
}

void Instance::closeView()
{
    editor.reset();
}
} // namespace host
