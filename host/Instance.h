#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

#include "PluginAccess.h"

namespace host
{
// Makes the processor of a new instance; the plug-in's own factory unless a
// test hands the host another processor.
using ProcessorFactory = std::function<juce::AudioProcessor*()>;
// One plug-in instance as the host and the framework's AAX client drive it:
// created through the plug-in's factory, given a layout, prepared, fed blocks
// under the processor's callback lock, asked for its state, shown in a view.
class Instance
{
public:
    // mainChannels: 1 or 2; sidechainChannels: 0 (disconnected), 1 or 2.
    // access: what the host may ask of the processors make makes.
    Instance(int mainChannels, int sidechainChannels, const ProcessorFactory& make = createPluginFilter,
             const PluginAccess& access = orvelAccess());
    ~Instance();

    juce::AudioProcessor& processor() noexcept { return *proc; }
    const PluginAccess& plugin() const noexcept { return pluginAccess; }
    bool layoutAccepted() const noexcept { return accepted; }

    void prepare(double sampleRate, int maximumBlockSize);

    // buffer: the main bus's channels, then the side-chain's when it is connected.
    // A block longer than any prepared one is preceded by a prepare on this thread.
    void process(juce::AudioBuffer<float>& buffer);

    // The host (dis)connecting a mono side-chain: resources are released, the
    // bus changed and the processor prepared again.
    void setSidechainConnected(bool connected);
    bool sidechainConnected() const;

    juce::MemoryBlock saveState();
    void restoreState(const void* data, int size);

    void openView();
    void closeView();
    juce::AudioProcessorEditor* view() const noexcept { return editor.get(); }

    int mainChannels() const noexcept { return channels; }
    int bufferChannels() const;
    double sampleRate() const noexcept { return rate; }
    int preparedBlockSize() const noexcept { return blockSize; }

private:
    bool applyLayout(int sidechainChannels);

    std::unique_ptr<juce::AudioProcessor> proc;
    const PluginAccess& pluginAccess;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    juce::MidiBuffer midi;
    int channels;
    bool accepted = false;
    double rate = 48000.0;
    int blockSize = 0;
};
} // namespace host
