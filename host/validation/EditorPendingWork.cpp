#include "Checks.h"
#include "EditorWindows.h"
#include "editor/PluginEditor.h"
#include "host/editor/KeysAndMenus.h"
#include "host/editor/MessageLoop.h"

namespace host::validation
{
namespace
{
// After the editor went with work still posted: the work runs, a block plays, and
// the processor has no editor left.
juce::String afterDeletion(Instance& instance)
{
    dispatchPendingMessages();
    juce::AudioBuffer<float> block(instance.bufferChannels(), 256);
    block.clear();
    instance.process(block);
    return instance.processor().getActiveEditor() == nullptr ? juce::String()
                                                             : juce::String("the processor still has an editor");
}

OrvlAudioProcessorEditor* faceplateOf(Instance& instance)
{
    instance.openView();
    return dynamic_cast<OrvlAudioProcessorEditor*>(instance.view());
}

// The name dialog opened from the header, its Cancel clicked (a click the button
// posts to itself) and the editor deleted before the click arrives.
juce::String postedClick(Instance& instance)
{
    auto* editor = faceplateOf(instance);
    if (editor == nullptr)
        return "the processor made no faceplate editor";
    if (editor->header.onSave)
        editor->header.onSave();
    editor->nameDialog.cancelButton.triggerClick();
    instance.closeView();
    return afterDeletion(instance);
}

// The main menu opened by a press on its icon, "Reset to Default" picked and the
// editor deleted, with its window, before the menu's result arrives.
juce::String pendingMenuResult(Instance& instance)
{
    auto* editor = faceplateOf(instance);
    if (editor == nullptr)
        return "the processor made no faceplate editor";
    auto window = windowFor(instance);
    dispatchPendingMessages();

    auto& header = editor->header;
    const auto at = header.menuIcon.getCentre();
    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    header.mouseDown(juce::MouseEvent(mouse, at, juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f,
                                      0.0f, 0.0f, 0.0f, &header, &header, now, at, now, 1, false));
    dispatchPendingMessages();
    const auto pressed = pressMenuItem(*editor, FamilyHeader::resetToDefault);

    window.reset();
    instance.closeView();
    auto problem = afterDeletion(instance);
    juce::PopupMenu::dismissAllActiveMenus();
    dispatchPendingMessages();
    if (pressed.failed())
        return "the main menu: " + pressed.getErrorMessage();
    return problem;
}
} // namespace

Result editorPendingWork(Context& ctx)
{
    Result result;
    const int times = ctx.times(3);
    const bool menus = showsWindows();
    Instance instance(2, 0, ctx.settings.makeProcessor);
    instance.prepare(48000.0, 256);
    for (int i = 0; i < times && result.passed(); ++i)
    {
        if (const auto problem = postedClick(instance); problem.isNotEmpty())
            result.fail("with a click pending: " + problem);
        else if (menus)
            if (const auto menuProblem = pendingMenuResult(instance); menuProblem.isNotEmpty())
                result.fail("with a menu result pending: " + menuProblem);
        result.blocks += menus ? 2 : 1;
    }
    result.what = "editor pending work: deleted " + juce::String(times) + " times with a posted click pending"
                  + (menus ? ", and " + juce::String(times) + " times with a menu result pending, in a window"
                           : juce::String(", headless (menus need a display)"))
                  + ", and no crash";
    return result;
}
} // namespace host::validation
