#include "LiveWindow.h"

#include "host/editor/MessageLoop.h"
#include "host/editor/XDisplay.h"

namespace host
{
LiveWindow::LiveWindow(const juce::String& title, juce::AudioProcessorEditor& editor, std::function<void()> closed)
    : juce::DocumentWindow(title, juce::Colours::black, juce::DocumentWindow::closeButton | juce::DocumentWindow::minimiseButton,
                           false),
      limits(*this, editor), onClose(std::move(closed))
{
    installForgivingXErrorHandler();
    setUsingNativeTitleBar(true);
    setContentNonOwned(&editor, true);
    setConstrainer(&limits);
    setResizable(true, false);
    // The top-left corner of the screen: a virtual server's pointer rests in the
    // middle of its screen, where it would hover over a control of a large editor.
    setTopLeftPosition(0, 0);
    addToDesktop();
    setVisible(true);
    dispatchPendingMessages();
}

LiveWindow::~LiveWindow()
{
    clearContentComponent();
    setConstrainer(nullptr);
}

void LiveWindow::closeButtonPressed()
{
    if (onClose)
        onClose();
}
} // namespace host
