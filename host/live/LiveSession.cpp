/*
 * Ties playback and window to one instance: the audio member is built first, so playback is set up
 * before the view opens, and an instance without a view leaves the session playing while isOpen()
 * is false.
 */
#include "LiveSession.h"

namespace host
{
LiveSession::LiveSession(Instance& inst, const juce::AudioBuffer<float>& input, bool loop, int blockSize,
                         juce::AudioBuffer<float>* capture)
    : instance(inst), audio(inst, input, loop, blockSize, capture)
{
    instance.openView();
    if (auto* view = instance.view())
        shown = std::make_unique<LiveWindow>(instance.processor().getName(), *view, [this] { asked = true; });
}

LiveSession::~LiveSession()
{
    close();
}

juce::AudioProcessorEditor& LiveSession::editor() const
{
    jassert(isOpen());
    return *instance.view();
}

juce::DocumentWindow& LiveSession::window() const
{
    jassert(isOpen());
    return *shown;
}

void LiveSession::close()
{
    shown.reset();
    instance.closeView();
    audio.stop();
}
} // namespace host
