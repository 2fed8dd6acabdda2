#include "PluginProcessor.h"
#include "TextReading.h"

namespace
{
// The text of a chunk as the framework's envelope reader will take it; text
// its parser cannot take safely makes the chunk a damaged one.
bool textIsSafe(const void* data, int sizeInBytes)
{
    if (sizeInBytes < 9)
        return true; // the envelope reader refuses it
    const auto* bytes = static_cast<const char*>(data);
    const auto length = static_cast<juce::int32>(juce::ByteOrder::littleEndianInt(bytes + 4));
    return orvel::isSafeXmlText(bytes + 8, std::min(length, sizeInBytes - 8));
}

// A "value" that reads as NaN would reach the sound; it reads as 0 instead.
void readNaNValuesAsZero(juce::ValueTree& tree)
{
    static const juce::Identifier value { "value" };
    for (auto child : tree)
        if (child.hasProperty(value))
        {
            const auto number = static_cast<float>(static_cast<double>(child[value]));
            if (std::isnan(number))
                child.setProperty(value, orvel::numberOrZero(number), nullptr);
        }
}
} // namespace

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
    if (!textIsSafe(data, sizeInBytes))
        return;
    const auto xml = getXmlFromBinary(data, sizeInBytes);
    if (xml == nullptr)
        return;

    auto tree = juce::ValueTree::fromXml(*xml);
    readNaNValuesAsZero(tree);
    // Text that is no number gives 0, "nan" and "inf" included: the editor
    // replaces any such scale with its default when it opens.
    const auto scale = static_cast<float>(static_cast<double>(tree.getProperty("editorScale", 0.55)));

    // The state's root is read under the lock too: a restore on another
    // thread may be replacing it.
    const juce::ScopedLock guard(presetManager.stateLock());
    if (!xml->hasTagName(apvts.state.getType()))
        return;
    editorScale.store(std::isfinite(scale) ? scale : 0.0f);
    apvts.replaceState(tree);
}
