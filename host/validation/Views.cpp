/*
 * Checks that the editor can be opened and closed again and again, first without audio and then
 * while an audio thread plays. Both passes use cycleViews, which puts the first broken condition
 * in the result and returns false, so a failure in the first pass keeps the second from starting.
 * The second pass also shows each editor, runs the message loop and fails if the audio thread
 * reports a problem or an allocation.
 */
#include "AudioThread.h"
#include "Checks.h"
#include "EditorWindows.h"
#include "host/editor/MessageLoop.h"

namespace host::validation
{
namespace
{
// A few of the editor's 33 ms ticks.
constexpr int kTickingMilliseconds = 140;

// Opens and closes the view as the host does; the editor must exist, be the
// processor's active editor, have a size, and be gone after closing. With ticking,
// each open view is shown and the message loop runs while it is open.
bool cycleViews(Instance& instance, int times, const juce::String& when, bool ticking, Result& result)
{
    auto& proc = instance.processor();
    for (int i = 0; i < times; ++i)
    {
        instance.openView();
        const auto* view = instance.view();
        // This test comes first because the ones below call through the pointer.
        if (view == nullptr)
            return result.fail(when + "opening the view made no editor");
        if (proc.getActiveEditor() != view)
            return result.fail(when + "the editor is not the processor's active editor");
        if (view->getAudioProcessor() != &proc)
            return result.fail(when + "the editor belongs to another processor");
        if (view->getWidth() <= 0 || view->getHeight() <= 0)
            return result.fail(when + "the editor has no size (" + juce::String(view->getWidth()) + " x "
                               + juce::String(view->getHeight()) + ")");
        if (ticking)
        {
            // The window lives to the end of this block, so it is there while the message loop
            // runs and gone before the view is closed.
            const auto window = windowFor(instance);
            runMessageLoopFor(kTickingMilliseconds);
        }
        instance.closeView();
        if (instance.view() != nullptr || proc.getActiveEditor() != nullptr)
            return result.fail(when + "the processor still has an editor after the view was closed");
    }
    return true;
}
} // namespace

Result views(Context& ctx)
{
    Result result;
    Instance instance(2, 0, ctx.settings.makeProcessor);
    instance.prepare(48000.0, 256);
    const int times = ctx.times(5);

    // fail returns false, so a processor without an editor leaves ok false and skips both passes.
    bool ok = instance.processor().hasEditor() || result.fail("hasEditor() is false");
    ok = ok && cycleViews(instance, times, {}, false, result);
    if (ok)
    {
        AudioThread audio(instance, 256, ctx.random.nextInt64());
        ok = cycleViews(instance, times, "while blocks play, ", true, result);
        // The thread is stopped even when the cycles failed, and before its counts are read.
        const auto problem = audio.stop();
        result.blocks = audio.blocks();
        // When ok is false the result already holds the reason, so the audio thread's findings are
        // left out.
        if (ok && problem.isNotEmpty())
            result.fail("the audio thread played " + problem);
        else if (ok && audio.allocatingBlocks() > 0)
            result.fail("the audio thread allocated in " + juce::String(audio.allocatingBlocks()) + " of "
                        + juce::String(audio.blocks()) + " blocks while editors were open and ticking");
    }

    result.what = "views: " + juce::String(times) + " openings and closings, and " + juce::String(times)
                  + " more while blocks play, each editor ticking " + whereShown()
                  + " with no allocation on the audio thread";
    return result;
}
} // namespace host::validation
