#include "PluginProcessor.h"
#include "TextReading.h"

namespace
{
const juce::Identifier idKey { "id" };
const juce::Identifier valueKey { "value" };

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

// The tree a restore leads to. The framework's swap gives each parameter the
// value of the last child that carries its id, or its default when there is
// no such child or it has no value; here every parameter gets a child that
// holds that value as the parameter will hold it (a NaN, which would reach
// the sound, reads as 0), so that a later save writes every parameter.
void settleValues(juce::AudioProcessorValueTreeState& apvts, juce::ValueTree& tree)
{
    const auto defaultOf = [](const juce::RangedAudioParameter& param)
    { return param.convertFrom0to1(param.getDefaultValue()); };
    for (auto child : tree)
        if (auto* param = apvts.getParameter(child[idKey].toString()))
        {
            const auto read = static_cast<float>(static_cast<double>(child.getProperty(valueKey, defaultOf(*param))));
            const float value = param->convertFrom0to1(param->convertTo0to1(orvel::numberOrZero(read)));
            child.setProperty(valueKey, static_cast<double>(value), nullptr);
        }
    for (auto* p : apvts.processor.getParameters())
        if (auto* param = dynamic_cast<juce::RangedAudioParameter*>(p);
            param != nullptr && !tree.getChildWithProperty(idKey, param->paramID).isValid())
            tree.appendChild({ "PARAM", { { idKey, param->paramID }, { valueKey, defaultOf(*param) } } }, nullptr);
}

// Each parameter takes its value from the tree in the tree's order, telling
// the host of each change, as the framework's swap would.
void applyValues(juce::AudioProcessorValueTreeState& apvts, const juce::ValueTree& tree)
{
    for (const auto& child : tree)
        if (auto* param = apvts.getParameter(child[idKey].toString()))
        {
            const auto value = static_cast<float>(static_cast<double>(child[valueKey]));
            if (!juce::approximatelyEqual(value, apvts.getRawParameterValue(param->paramID)->load()))
                param->setValueNotifyingHost(param->convertTo0to1(value));
        }
}

// Every child that names a parameter carries the value the parameter holds
// now, so the swap finds nothing to change and calls the host no more.
void writeCurrentValues(juce::AudioProcessorValueTreeState& apvts, juce::ValueTree& tree)
{
    for (auto child : tree)
        if (auto* raw = apvts.getRawParameterValue(child[idKey].toString()))
            child.setProperty(valueKey, static_cast<double>(raw->load()), nullptr);
}
} // namespace

void OrvlAudioProcessor::getStateInformation(juce::MemoryBlock& destData)
{
    juce::ValueTree state;
    {
        // While a restore is under way its outcome is the state.
        const juce::ScopedLock guard(presetManager.stateLock());
        state = restoring.isValid() ? restoring.createCopy() : apvts.copyState();
    }
    state.setProperty("editorScale", static_cast<double>(editorScale.load()), nullptr);
    if (const auto xml = state.createXml())
        copyXmlToBinary(*xml, destData);
}

// The host hears of every changed parameter while no lock of the preset
// store's is held: the message thread takes that lock on every editor tick.
// Restores take turns, so that two at once still leave one whole state.
void OrvlAudioProcessor::setStateInformation(const void* data, int sizeInBytes)
{
    if (!textIsSafe(data, sizeInBytes))
        return;
    const auto xml = getXmlFromBinary(data, sizeInBytes);
    if (xml == nullptr)
        return;

    auto tree = juce::ValueTree::fromXml(*xml);
    // Text that is no number gives 0, "nan" and "inf" included: the editor
    // replaces any such scale with its default when it opens.
    const auto scale = static_cast<float>(static_cast<double>(tree.getProperty("editorScale", 0.55)));

    const juce::ScopedLock oneRestoreAtATime(restoreLock);
    settleValues(apvts, tree);
    {
        // The state's root is read under the lock: a restore of a root named
        // otherwise may have replaced it.
        const juce::ScopedLock guard(presetManager.stateLock());
        if (!xml->hasTagName(apvts.state.getType()))
            return;
        restoring = tree.createCopy();
    }
    editorScale.store(std::isfinite(scale) ? scale : 0.0f);
    applyValues(apvts, tree);

    const juce::ScopedLock guard(presetManager.stateLock());
    writeCurrentValues(apvts, tree);
    apvts.replaceState(tree);
    restoring = {};
}
