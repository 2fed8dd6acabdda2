#include "PluginProcessor.h"

void OrvlAudioProcessor::getStateInformation(juce::MemoryBlock& destData)
{
    juce::ValueTree state;
    {
        const juce::ScopedLock guard(presetManager.stateLock());
        state = apvts.copyState();
    }
    state.setProperty("editorScale", static_cast<double>(editorScale.load()), nullptr);
    if (const auto xml = state.createXml())
        copyXmlToBinary(*xml, destData);
}

void OrvlAudioProcessor::setStateInformation(const void* data, int sizeInBytes)
{
    const auto xml = getXmlFromBinary(data, sizeInBytes);
    if (xml == nullptr || !xml->hasTagName(apvts.state.getType()))
        return;

    const auto tree = juce::ValueTree::fromXml(*xml);
    editorScale.store(static_cast<float>(static_cast<double>(tree.getProperty("editorScale", 0.55))));

    const juce::ScopedLock guard(presetManager.stateLock());
    apvts.replaceState(tree);
}
