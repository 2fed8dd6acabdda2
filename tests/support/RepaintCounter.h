#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
// Counts a component's repaint requests through the framework's cached-image hook,
// which every repaint of a visible component passes, with or without a window.
// While counted, the component paints nothing of its own.
class RepaintCounter : public juce::CachedComponentImage
{
public:
    // Installs a counter on the component, which owns it from then on. Installing
    // repaints the component, which its parents' counters see.
    static RepaintCounter& on(juce::Component& component);

    int count() const noexcept { return requests; }
    // The count since the last call.
    int take() noexcept;

    void paint(juce::Graphics&) override {}
    bool invalidateAll() override;
    bool invalidate(const juce::Rectangle<int>&) override;
    void releaseResources() override {}

private:
    int requests = 0;
};
} // namespace testsupport
