#include "EditorWindow.h"

#include "MessageLoop.h"
#include "XDisplay.h"

namespace host
{
namespace
{
// Longer than the framework's double-click timeout: separate gestures never merge.
constexpr int betweenGestures = 1000;
// Well within it: the second press of a double click.
constexpr int withinDoubleClick = 80;
constexpr int withinGesture = 10;
// How long the window may take to be shown and focused by the server.
constexpr juce::uint32 focusTimeout = 3000;

const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier };
} // namespace

EditorWindow::EditorWindow(juce::Component& editor, int desktopStyleFlags)
    : view(editor), clock(juce::Time::currentTimeMillis())
{
    installForgivingXErrorHandler();
    // The top-left corner of the screen: the virtual server's pointer rests in the
    // middle of its screen, below the tallest editor, and sends no stray crossings.
    view.setTopLeftPosition(0, 0);
    view.setVisible(true);
    view.addToDesktop(desktopStyleFlags);
    takeFocus();
}

// A host's window is the active one when a user works in it. With no window
// manager the window has to take the focus itself, and the server grants it
// only once the window is mapped, some time after it was created: until then
// menus close at once, seeing an inactive application, and text fields take
// no keys.
void EditorWindow::takeFocus()
{
    const auto deadline = juce::Time::getMillisecondCounter() + focusTimeout;
    dispatchPendingMessages();
    while (!peer().isFocused() && juce::Time::getMillisecondCounter() < deadline)
    {
        peer().grabFocus();
        juce::Thread::sleep(5);
        dispatchPendingMessages();
    }
}

EditorWindow::~EditorWindow()
{
    juce::ModifierKeys::currentModifiers = {};
    view.removeFromDesktop();
    dispatchPendingMessages();
}

juce::ComponentPeer& EditorWindow::peer() const
{
    auto* p = view.getPeer();
    jassert(p != nullptr);
    return *p;
}

juce::Point<float> EditorWindow::toWindow(juce::Point<float> design) const
{
    return design * (static_cast<float>(view.getWidth()) / designWidth);
}

void EditorWindow::send(juce::Point<float> design, juce::ModifierKeys mods, int millisecondsLater)
{
    clock += millisecondsLater;
    // The platform layer keeps the current modifiers before it hands an event on.
    juce::ModifierKeys::currentModifiers = mods;
    peer().handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, toWindow(design), mods,
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                            clock);
    dispatchPendingMessages();
}

void EditorWindow::move(juce::Point<float> design)
{
    held = {};
    send(design, held, betweenGestures);
}

void EditorWindow::down(juce::Point<float> design, juce::ModifierKeys extra)
{
    move(design);
    held = extra.withFlags(juce::ModifierKeys::leftButtonModifier);
    send(design, held, withinGesture);
}

void EditorWindow::drag(juce::Point<float> design)
{
    send(design, held, withinGesture);
}

void EditorWindow::up(juce::Point<float> design)
{
    held = held.withoutMouseButtons();
    send(design, held, withinGesture);
    held = {};
    juce::ModifierKeys::currentModifiers = held;
}

void EditorWindow::click(juce::Point<float> design, juce::ModifierKeys extra)
{
    down(design, extra);
    up(design);
}

void EditorWindow::doubleClick(juce::Point<float> design)
{
    click(design);
    held = leftButton;
    send(design, held, withinDoubleClick);
    up(design);
}

void EditorWindow::altClick(juce::Point<float> design)
{
    click(design, juce::ModifierKeys(juce::ModifierKeys::altModifier));
}

void EditorWindow::wheel(juce::Point<float> design, float deltaY)
{
    move(design);
    clock += withinGesture;
    peer().handleMouseWheel(juce::MouseInputSource::InputSourceType::mouse, toWindow(design), clock,
                            juce::MouseWheelDetails { 0.0f, deltaY, false, false, false });
    dispatchPendingMessages();
}
} // namespace host
