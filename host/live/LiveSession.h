#pragma once

#include <memory>

#include "LivePlayback.h"
#include "LiveWindow.h"

namespace host
{
// A prepared instance played live with its view open, as a host runs a track
// whose plug-in window the user opened: the audio thread plays the input while
// the editor, in a window of its own, reads the meters that thread produces.
// close() ends it in the host's order: the window goes, the editor is deleted
// while the processor lives on, then the audio thread stops. The instance, and
// with it the processor, outlives the session. Needs an X display.
class LiveSession
{
public:
    // input and capture as LivePlayback takes them.
    LiveSession(Instance& instance, const juce::AudioBuffer<float>& input, bool loop, int blockSize,
                juce::AudioBuffer<float>* capture = nullptr);
    ~LiveSession();
    LiveSession(const LiveSession&) = delete;
    LiveSession& operator=(const LiveSession&) = delete;

    // Whether the user asked the window to close.
    bool closeAsked() const noexcept { return asked; }

    // The open view; only while the session is open.
    juce::AudioProcessorEditor& editor() const;
    juce::DocumentWindow& window() const;
    const LivePlayback& playback() const noexcept { return audio; }

    // False when the plug-in made no editor, and after close().
    bool isOpen() const noexcept { return shown != nullptr; }
    // Ends the session; calling it again does nothing.
    void close();

private:
    Instance& instance;
    LivePlayback audio;
    std::unique_ptr<LiveWindow> shown;
    bool asked = false;
};
} // namespace host
