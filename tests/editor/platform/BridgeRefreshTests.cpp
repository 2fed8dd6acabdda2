/*
 * Checks when the bridge puts its subclass on a window and takes it off again as an editor enters,
 * changes and leaves windows. ScriptedWindow supplies the native handle, BridgedComponent
 * refreshes its bridge on changes of its parent hierarchy, and the fake records the installs, the
 * removals and what each window carries now. Tests usually open the host, add an editor and then
 * compare those records, clearing the call list first where only later calls matter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BridgedComponent.h"
#include "FakeWin32.h"
#include "PointerRecords.h"
#include "ScriptedWindow.h"

namespace
{
using fakewin32::state;

const HWND windowA = fakewin32::window(0xA100);
const HWND windowB = fakewin32::window(0xB200);

void* handleOf(HWND window)
{
    return static_cast<void*>(window);
}

// The host is a member of the fixture, so it outlives the editors that are local to a test body.
class BridgeRefresh : public testing::Test
{
protected:
    void SetUp() override { fakewin32::reset(); }

    // The one subclass the window carries now, or a failure.
    static testing::AssertionResult carriesOneBridge(HWND window)
    {
        // Indexing creates an empty chain for a window never seen before, which then reports 0
        // subclasses.
        const auto& chain = state().installed[window];
        if (chain.size() != 1)
            return testing::AssertionFailure() << chain.size() << " subclasses";
        if (chain.front().proc != &MouseInPointerBridge::windowProc)
            return testing::AssertionFailure() << "another window procedure";
        return testing::AssertionSuccess();
    }

    static bool carriesNone(HWND window) { return state().installed[window].empty(); }

    ScriptedWindow host;
};

TEST_F(BridgeRefresh, InstallsNothingWhileThereIsNoWindow)
{
    BridgedComponent editor;
    juce::Component parentWithoutWindow;
    parentWithoutWindow.addAndMakeVisible(editor);
    // The explicit call shows that a refresh without a window does nothing, whether or not the
    // hierarchy change got through.
    editor.bridge.refresh();
    EXPECT_TRUE(state().installs.empty());
    EXPECT_TRUE(state().removals.empty());
}

TEST_F(BridgeRefresh, InstallsOnTheWindowTheEditorIsPutInto)
{
    host.open(handleOf(windowA));
    BridgedComponent editor;
    host.addAndMakeVisible(editor);

    ASSERT_EQ(state().installs.size(), 1u);
    const auto& install = state().installs.front();
    EXPECT_EQ(install.window, windowA);
    EXPECT_EQ(install.proc, &MouseInPointerBridge::windowProc);
    // The window procedure takes this value as the address of its owed release, so it cannot be 0.
    EXPECT_NE(install.refData, DWORD_PTR { 0 });
    EXPECT_TRUE(carriesOneBridge(windowA));
}

TEST_F(BridgeRefresh, InstallsWhenTheHostOpensItsWindowAroundTheEditor)
{
    BridgedComponent editor;
    host.addAndMakeVisible(editor);
    // The editor has a parent by now but no native window, so there is nothing to install on until
    // the host opens one.
    EXPECT_TRUE(state().installs.empty());

    host.open(handleOf(windowA));
    EXPECT_TRUE(carriesOneBridge(windowA));
}

TEST_F(BridgeRefresh, SubclassIdIsTheProductCodeFirstCharacterHighest)
{
    host.open(handleOf(windowA));
    BridgedComponent editor;
    host.addAndMakeVisible(editor);

    ASSERT_EQ(state().installs.size(), 1u);
    // 'O' 0x4F, 'r' 0x72, 'v' 0x76, 'l' 0x6C.
    EXPECT_EQ(state().installs.front().id, UINT_PTR { 0x4F72766C });
    // Ties the literal above to the plugin code in the build settings, so changing one without the
    // other fails here.
    EXPECT_EQ(state().installs.front().id, UINT_PTR { JucePlugin_PluginCode });
}

TEST_F(BridgeRefresh, TheSameWindowAgainChangesNothing)
{
    host.open(handleOf(windowA));
    BridgedComponent editor;
    host.addAndMakeVisible(editor);
    state().calls.clear();

    // The fake would accept a repeated install and keep a single subclass, so only the call list
    // can show that the bridge made no call.
    editor.bridge.refresh();
    EXPECT_TRUE(state().calls.empty());
}

TEST_F(BridgeRefresh, MovesToTheHostsNewWindow)
{
    host.open(handleOf(windowA));
    BridgedComponent editor;
    host.addAndMakeVisible(editor);
    state().calls.clear();

    // Taking a window off the desktop tells nobody; the new window's arrival does.
    host.removeFromDesktop();
    host.open(handleOf(windowB));

    // The old window is released before the new one is taken.
    EXPECT_EQ(state().calls, (std::vector<std::string> { "RemoveWindowSubclass", "SetWindowSubclass" }));
    ASSERT_EQ(state().removals.size(), 1u);
    EXPECT_EQ(state().removals.front().window, windowA);
    EXPECT_EQ(state().removals.front().proc, &MouseInPointerBridge::windowProc);
    EXPECT_EQ(state().removals.front().id, UINT_PTR { 0x4F72766C });
    EXPECT_TRUE(carriesNone(windowA));
    EXPECT_TRUE(carriesOneBridge(windowB));
}

TEST_F(BridgeRefresh, RemovesWhenTheEditorLeavesItsWindow)
{
    host.open(handleOf(windowA));
    BridgedComponent editor;
    host.addAndMakeVisible(editor);

    host.removeChildComponent(&editor);
    ASSERT_EQ(state().removals.size(), 1u);
    EXPECT_EQ(state().removals.front().window, windowA);
    EXPECT_TRUE(carriesNone(windowA));

    // Nothing is left to remove later.
    editor.bridge.detach();
    EXPECT_EQ(state().removals.size(), 1u);
}

// A failed install must not be remembered as done, or the next refresh would take the window for
// an unchanged one and skip it.
TEST_F(BridgeRefresh, AFailedInstallIsTriedAgainOnTheNextRefresh)
{
    state().failingSubclassInstalls = 1;
    host.open(handleOf(windowA));
    BridgedComponent editor;
    host.addAndMakeVisible(editor);
    // Attempts are recorded even when they fail, so the count is 1 while the window carries
    // nothing.
    EXPECT_EQ(state().installs.size(), 1u);
    EXPECT_TRUE(carriesNone(windowA));

    editor.bridge.refresh();
    EXPECT_EQ(state().installs.size(), 2u);
    EXPECT_TRUE(carriesOneBridge(windowA));
    EXPECT_TRUE(state().removals.empty());
}

TEST_F(BridgeRefresh, AFailedInstallLeavesNothingToRemove)
{
    state().failingSubclassInstalls = 1;
    host.open(handleOf(windowA));
    {
        // The inner scope destroys the editor before the check, so both leaving the window and
        // destruction are covered.
        BridgedComponent editor;
        host.addAndMakeVisible(editor);
        host.removeChildComponent(&editor);
    }
    EXPECT_TRUE(state().removals.empty());
}

TEST_F(BridgeRefresh, DetachRemovesTheSubclassOnce)
{
    host.open(handleOf(windowA));
    BridgedComponent editor;
    host.addAndMakeVisible(editor);

    editor.bridge.detach();
    editor.bridge.detach();
    EXPECT_EQ(state().removals.size(), 1u);
    EXPECT_TRUE(carriesNone(windowA));
}

// The bridge member dies before the Component base class, and by then a hierarchy change no longer
// reaches the override. The removal therefore has to come from the bridge's own destruction.
TEST_F(BridgeRefresh, DestroyingTheEditorRemovesTheSubclass)
{
    host.open(handleOf(windowA));
    auto editor = std::make_unique<BridgedComponent>();
    host.addAndMakeVisible(*editor);

    editor.reset();
    ASSERT_EQ(state().removals.size(), 1u);
    EXPECT_EQ(state().removals.front().window, windowA);
    EXPECT_TRUE(carriesNone(windowA));
}

// Window A comes to owe a right release and window B a middle one before either is released. With
// shared memory the second press would overwrite the first, and A would get the middle release.
TEST_F(BridgeRefresh, EachEditorsWindowKeepsItsOwnOwedRelease)
{
    using namespace pointertest;
    ScriptedWindow otherHost;
    host.open(handleOf(windowA));
    otherHost.open(handleOf(windowB));
    BridgedComponent editorA, editorB;
    host.addAndMakeVisible(editorA);
    otherHost.addAndMakeVisible(editorB);

    constexpr WPARAM rightPointer = 1, middlePointer = 2, released = 3;
    state().pointers[rightPointer] = mouse(POINTER_FLAG_SECONDBUTTON, secondDown);
    state().pointers[middlePointer] = mouse(POINTER_FLAG_THIRDBUTTON, thirdDown);
    // This release names no button, so the message sent for it can only come from what each window
    // owes.
    state().pointers[released] = mouse(0, noChange);

    fakewin32::deliver(windowA, WM_POINTERDOWN, rightPointer, 0);
    fakewin32::deliver(windowB, WM_POINTERDOWN, middlePointer, 0);
    fakewin32::deliver(windowA, WM_POINTERUP, released, 0);
    fakewin32::deliver(windowB, WM_POINTERUP, released, 0);

    // The first two entries are the presses.
    ASSERT_EQ(state().sent.size(), 4u);
    EXPECT_EQ(state().sent[2].window, windowA);
    EXPECT_EQ(state().sent[2].msg, WM_RBUTTONUP);
    EXPECT_EQ(state().sent[3].window, windowB);
    EXPECT_EQ(state().sent[3].msg, WM_MBUTTONUP);
}
} // namespace
