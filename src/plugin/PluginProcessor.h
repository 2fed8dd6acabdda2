#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

#include "presets/PresetManager.h"
#include "tarvo/Model.h"

// The audio processor of one instance. Its members are public: the editor and
// the preset store reach them by name.
class OrvlAudioProcessor : public juce::AudioProcessor
{
public:
    OrvlAudioProcessor();

    static juce::AudioProcessorValueTreeState::ParameterLayout createLayout();

    const juce::String getName() const override;
    void prepareToPlay(double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    juce::AudioProcessorParameter* getBypassParameter() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram(int index) override;
    const juce::String getProgramName(int index) override;
    void changeProgramName(int index, const juce::String& newName) override;
    void getStateInformation(juce::MemoryBlock& destData) override;
    void setStateInformation(const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported(const BusesLayout& layout) const override;

    juce::AudioProcessorValueTreeState apvts;
    PresetManager presetManager;
    std::atomic<float> inputLevelDb { -100.0f };
    std::atomic<float> outputLevelDb { -100.0f };
    std::atomic<float> gainReductionDb { 0.0f };
    std::atomic<float> editorScale { 0.55f };
    tarvo::Model model;
    juce::AudioBuffer<float> monoScratch;

    // Raw values read once per block; set in the constructor, never changed.
    std::atomic<float>* gainParam = nullptr;
    std::atomic<float>* ratioParam = nullptr;
    std::atomic<float>* thresholdParam = nullptr;
    std::atomic<float>* attackParam = nullptr;
    std::atomic<float>* releaseParam = nullptr;
    std::atomic<float>* armodeParam = nullptr;
    std::atomic<float>* sidechainParam = nullptr;
    std::atomic<float>* bypassParam = nullptr;
    std::atomic<float>* lowcutParam = nullptr;
    std::atomic<float>* parallelParam = nullptr;

private:
    // Held by a state restore for its whole length, host calls included;
    // nothing else takes it.
    juce::CriticalSection restoreLock;
    // The outcome of the restore under way, for a save made meanwhile;
    // guarded by the preset store's lock.
    juce::ValueTree restoring;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OrvlAudioProcessor)
};
