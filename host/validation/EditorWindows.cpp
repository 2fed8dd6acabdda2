/*
 * One display probe governs how the editor checks present their views: windowFor builds a window
 * only when the probe found a display, and whereShown words the same answer.
 */
#include "EditorWindows.h"

#include "host/editor/XDisplay.h"

namespace host::validation
{
bool showsWindows()
{
    // The static runs the probe once, on the first call, so every later answer agrees with it.
    static const bool available = displayAvailable();
    return available;
}

std::unique_ptr<LiveWindow> windowFor(Instance& instance)
{
    auto* view = instance.view();
    if (view == nullptr || !showsWindows())
        return {};
    return std::make_unique<LiveWindow>(instance.processor().getName(), *view, nullptr);
}

juce::String whereShown()
{
    return showsWindows() ? "in a window" : "headless";
}
} // namespace host::validation
