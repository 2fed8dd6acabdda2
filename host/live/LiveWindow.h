#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace host
{
// The top-level window a host shows a plug-in's view in: a native title bar and
// frame, resizable within the editor's own constrainer, so the window keeps the
// editor's aspect ratio and size limits and a resize reaches the editor as its
// new size. The editor stays the caller's and must outlive the window. Needs an
// X display; installs the forgiving X error handler before the window exists.
class LiveWindow : public juce::DocumentWindow
{
public:
    LiveWindow(const juce::String& title, juce::AudioProcessorEditor& editor, std::function<void()> onClose);
    ~LiveWindow() override;

    void closeButtonPressed() override;

private:
    // The editor's constrainer, widened by whatever frame the window draws itself.
    struct EditorLimits : juce::BorderedComponentBoundsConstrainer
    {
        EditorLimits(juce::ResizableWindow& w, juce::AudioProcessorEditor& e) : window(w), editor(e) {}
        juce::ComponentBoundsConstrainer* getWrappedConstrainer() const override { return editor.getConstrainer(); }
        juce::BorderSize<int> getAdditionalBorder() const override { return window.getContentComponentBorder(); }

        juce::ResizableWindow& window;
        juce::AudioProcessorEditor& editor;
    };

    EditorLimits limits;
    std::function<void()> onClose;

    JUCE_DECLARE_NON_COPYABLE(LiveWindow)
};
} // namespace host
