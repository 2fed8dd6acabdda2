/*
 * Calls the bridge's window procedure directly and checks, through the fake Win32 state, what it
 * sends, what it passes on and which button release it still owes. The owed release is a variable
 * of the fixture, handed over by address as the subclass reference data, so a test can seed it
 * before a message and read it afterwards. Tables cover translation, coordinate packing,
 * pass-through and lost capture, and the single tests after them cover sequences and calls that
 * re-enter the bridge. Scripted answers have to be set after startAfresh, which wipes the whole
 * fake state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "FakeWin32.h"
#include "PointerRecords.h"
#include "editor/platform/MouseInPointerBridge.h"

namespace
{
using namespace pointertest;
using fakewin32::Message;
using fakewin32::state;

// Serves only as a key into the fake's maps; no real window stands behind it.
const HWND window = fakewin32::window(0x5100);
constexpr UINT_PTR subclassId = 0x4F72766C;

// Pointer messages carry the pointer id in the low word of wParam and flags above it.
constexpr UINT32 pointerId = 7;
// The whole value is 0x00640007. Asking for a pointer record with all of it would miss the entry
// stored under 7, and the fake would report failure.
constexpr WPARAM pointerWParam = 0x00640000 | pointerId;
// Reads as screen position (160, 240), while the default mouse record says (130, 240). A position
// taken from lParam would come out at x = 60 in the window instead of 30.
constexpr LPARAM pointerLParam = 0x00F000A0;

// The client area starts at (100, 200) on the screen, so the default mouse
// position (130, 240) is (30, 40) in the window.
constexpr POINT clientOrigin { 100, 200 };
// y goes in the high word and x in the low word: 40 is 0x28 and 30 is 0x1E.
constexpr LPARAM at30_40 = 0x0028001E;

// GetKeyState reports a held key in the top bit and the toggle state in the lowest. As a SHORT the
// top bit is the sign, so a held key reads as negative.
constexpr SHORT keyDown = static_cast<SHORT>(0x8000);
constexpr SHORT keyToggledOnly = 0x0001;
constexpr SHORT keyDownAndToggled = static_cast<SHORT>(0x8001);

// Messages the bridge leaves alone.
constexpr UINT paintMessage = 0x000F;
constexpr UINT pointerEnterMessage = 0x0249;
constexpr UINT pointerLeaveMessage = 0x024A;
constexpr UINT pointerWheelMessage = 0x024E;

class BridgeMessages : public testing::Test
{
protected:
    void SetUp() override { startAfresh(); }

    // Each row of a table starts from here, with the release the bridge owes.
    void startAfresh(UINT owed = 0)
    {
        // The reset has to come first, because it replaces the whole state, client origins
        // included.
        fakewin32::reset();
        state().clientOrigins[window] = clientOrigin;
        owedUp = owed;
    }

    // The reference data is the address of owedUp, so the bridge reads and writes the fixture's
    // own variable. The default parameters are the ones the pass-through and capture tests expect
    // to see handed on untouched.
    LRESULT receive(UINT msg, WPARAM wParam = pointerWParam, LPARAM lParam = pointerLParam)
    {
        return MouseInPointerBridge::windowProc(window, msg, wParam, lParam, subclassId,
                                                reinterpret_cast<DWORD_PTR>(&owedUp));
    }

    // The button-up message still to be sent, or 0 when no release is owed.
    UINT owedUp = 0;
};

// One pointer message and the single classic message it must become. The flags are the expected
// wParam, built from the buttons in the pointer record and the held keys; the two owed fields are
// the bridge's memory before and after.
struct Translation
{
    const char* name;
    UINT owedBefore;
    UINT msg;
    POINTER_INFO pointer;
    std::map<int, SHORT> keys;
    UINT sent;
    WPARAM flags;
    UINT owedAfter;
};

// Presses set the owed release, moves leave it alone and releases clear it. In the row where a
// second press replaces it, the right release is owed when the middle button goes down:
// WM_MBUTTONDOWN goes out with both button flags, and from then on only the middle release is
// owed.
const Translation translations[] = {
    { "left press", 0, WM_POINTERDOWN, mouse(POINTER_FLAG_FIRSTBUTTON, firstDown), {},
      WM_LBUTTONDOWN, MK_LBUTTON, WM_LBUTTONUP },
    { "right press", 0, WM_POINTERDOWN, mouse(POINTER_FLAG_SECONDBUTTON, secondDown), {},
      WM_RBUTTONDOWN, MK_RBUTTON, WM_RBUTTONUP },
    { "middle press", 0, WM_POINTERDOWN, mouse(POINTER_FLAG_THIRDBUTTON, thirdDown), {},
      WM_MBUTTONDOWN, MK_MBUTTON, WM_MBUTTONUP },
    { "left release", WM_LBUTTONUP, WM_POINTERUP, mouse(0, firstUp), {}, WM_LBUTTONUP, 0, 0 },
    { "right release", WM_RBUTTONUP, WM_POINTERUP, mouse(0, secondUp), {}, WM_RBUTTONUP, 0, 0 },
    { "middle release", WM_MBUTTONUP, WM_POINTERUP, mouse(0, thirdUp), {}, WM_MBUTTONUP, 0, 0 },
    // The owed release decides, not the change type the release reports.
    { "release with nothing owed", 0, WM_POINTERUP, mouse(0, secondUp), {}, WM_LBUTTONUP, 0, 0 },
    { "right release owed, left reported", WM_RBUTTONUP, WM_POINTERUP, mouse(0, firstUp), {},
      WM_RBUTTONUP, 0, 0 },
    { "second press replaces the owed release", WM_RBUTTONUP, WM_POINTERDOWN,
      mouse(POINTER_FLAG_SECONDBUTTON | POINTER_FLAG_THIRDBUTTON, thirdDown), {},
      WM_MBUTTONDOWN, MK_RBUTTON | MK_MBUTTON, WM_MBUTTONUP },
    { "left press replaces an owed right release", WM_RBUTTONUP, WM_POINTERDOWN,
      mouse(POINTER_FLAG_FIRSTBUTTON, firstDown), {}, WM_LBUTTONDOWN, MK_LBUTTON, WM_LBUTTONUP },
    { "move with the left button held", 0, WM_POINTERUPDATE, mouse(POINTER_FLAG_FIRSTBUTTON, noChange), {},
      WM_MOUSEMOVE, MK_LBUTTON, 0 },
    { "move keeps the owed release", WM_RBUTTONUP, WM_POINTERUPDATE, mouse(POINTER_FLAG_SECONDBUTTON, noChange),
      {}, WM_MOUSEMOVE, MK_RBUTTON, WM_RBUTTONUP },
    { "move with no button", 0, WM_POINTERUPDATE, mouse(0, noChange), {}, WM_MOUSEMOVE, 0, 0 },
    { "move with all three buttons", 0, WM_POINTERUPDATE,
      mouse(POINTER_FLAG_FIRSTBUTTON | POINTER_FLAG_SECONDBUTTON | POINTER_FLAG_THIRDBUTTON, noChange), {},
      WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON | MK_MBUTTON, 0 },
    // In range (0x2), in contact (0x4) and down (0x10000) have no classic flag.
    { "pointer flags beyond the buttons", 0, WM_POINTERUPDATE, mouse(0x00010006, noChange), {},
      WM_MOUSEMOVE, 0, 0 },
    { "shift held", 0, WM_POINTERUPDATE, mouse(POINTER_FLAG_FIRSTBUTTON, noChange), { { VK_SHIFT, keyDown } },
      WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, 0 },
    { "ctrl held", 0, WM_POINTERDOWN, mouse(POINTER_FLAG_FIRSTBUTTON, firstDown), { { VK_CONTROL, keyDown } },
      WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, WM_LBUTTONUP },
    { "shift and ctrl held, toggled too", 0, WM_POINTERUPDATE, mouse(0, noChange),
      { { VK_SHIFT, keyDownAndToggled }, { VK_CONTROL, keyDown } }, WM_MOUSEMOVE, MK_SHIFT | MK_CONTROL, 0 },
    { "keys toggled but up", 0, WM_POINTERUPDATE, mouse(0, noChange),
      { { VK_SHIFT, keyToggledOnly }, { VK_CONTROL, keyToggledOnly } }, WM_MOUSEMOVE, 0, 0 },
};

TEST_F(BridgeMessages, MousePointerMessagesAreSentAsClassicMouseMessages)
{
    for (const auto& c : translations)
    {
        SCOPED_TRACE(c.name);
        startAfresh(c.owedBefore);
        state().pointers[pointerId] = c.pointer;
        state().keyStates = c.keys;

        // A translated message is answered with 0 and must not reach DefSubclassProc, or the
        // window would handle the same input twice.
        EXPECT_EQ(receive(c.msg), LRESULT { 0 });

        // Comparing the whole list also rules out extra messages.
        EXPECT_EQ(state().sent, (std::vector<Message> { { window, c.sent, c.flags, at30_40 } }));
        EXPECT_TRUE(state().passedOn.empty());
        EXPECT_EQ(owedUp, c.owedAfter);
        // One request for the record per message, made with the low word of wParam.
        EXPECT_EQ(state().pointerInfoRequests, std::vector<UINT32> { pointerId });
        // Stops here if nothing was converted, since front() on an empty vector is undefined.
        ASSERT_EQ(state().screenToClient.size(), 1u);
        EXPECT_EQ(state().screenToClient.front().window, window);
        EXPECT_EQ(state().screenToClient.front().screen.x, 130);
        EXPECT_EQ(state().screenToClient.front().screen.y, 240);
    }
}

TEST_F(BridgeMessages, EveryOtherChangeTypeIsALeftPress)
{
    // Runs through the change types from 0 up, including no change and the releases. The two
    // skipped ones have presses of their own in the table above.
    for (int change = 0; change <= lastChangeType; ++change)
    {
        if (change == secondDown || change == thirdDown)
            continue;
        SCOPED_TRACE(change);
        // Starting with a middle release owed shows that the press overwrites it.
        startAfresh(WM_MBUTTONUP);
        state().pointers[pointerId] = mouse(0, change);

        receive(WM_POINTERDOWN);
        // The record has no button flags, so wParam is 0 even for a left press: the flags follow
        // pointerFlags, not the change type.
        EXPECT_EQ(state().sent, (std::vector<Message> { { window, WM_LBUTTONDOWN, 0, at30_40 } }));
        EXPECT_EQ(owedUp, WM_LBUTTONUP);
    }
}

struct Position
{
    POINT screen;
    LPARAM packed;
    int x, y; // as a receiver reads the packed coordinates back
};

// Worked through for (95, 190): less the client origin (100, 200) it is (-5, -10), which is 0xFFFB
// in the low word and 0xFFF6 in the high word. The last row is the smallest value 16 signed bits
// can hold.
const Position positions[] = {
    { { 130, 240 }, 0x0028001E, 30, 40 },
    { { 100, 200 }, 0x00000000, 0, 0 },
    // Beyond the window's left and top edges.
    { { 95, 190 }, 0xFFF6FFFB, -5, -10 },
    { { 99, 1400 }, 0x04B0FFFF, -1, 1200 },
    { { 100 - 32768, 200 - 32768 }, 0x80008000, -32768, -32768 },
};

TEST_F(BridgeMessages, ClientPositionIsPackedAsTwoSigned16BitCoordinates)
{
    for (const auto& p : positions)
    {
        SCOPED_TRACE(testing::Message() << p.screen.x << ", " << p.screen.y);
        startAfresh();
        state().pointers[pointerId] = mouse(POINTER_FLAG_FIRSTBUTTON, noChange, p.screen);

        receive(WM_POINTERUPDATE);
        ASSERT_EQ(state().sent.size(), 1u);
        const auto lp = state().sent.front().lParam;
        // The packed values are positive 32-bit patterns, so a negative y must not spread its sign
        // into the upper half of a 64-bit LPARAM.
        EXPECT_EQ(lp, p.packed);
        // The cast brings the sign back: 0xFFFB reads as -5, where the plain low word would be
        // 65531.
        EXPECT_EQ(static_cast<std::int16_t>(lp & 0xFFFF), p.x);
        EXPECT_EQ(static_cast<std::int16_t>((lp >> 16) & 0xFFFF), p.y);
    }
}

// A message the bridge must hand on with its parameters and the owed release unchanged, either
// because of its kind, the pointer's type, a missing record or the mode being off.
struct PassThrough
{
    const char* name;
    UINT owedBefore;
    UINT msg;
    bool modeOn;
    std::optional<POINTER_INFO> pointer; // empty: GetPointerInfo fails
};

// The rows for other messages and for the mode being off carry a mouse record too, so going by the
// record alone would translate them wrongly. Pen and touch rows have the same buttons and position
// as a mouse would, and only the pointer type sets them apart.
const PassThrough passThroughs[] = {
    { "pen press", 0, WM_POINTERDOWN, true, pointer(penPointer, POINTER_FLAG_FIRSTBUTTON, firstDown, { 130, 240 }) },
    { "pen release with a mouse release owed", WM_RBUTTONUP, WM_POINTERUP, true,
      pointer(penPointer, 0, firstUp, { 130, 240 }) },
    { "touch press", 0, WM_POINTERDOWN, true,
      pointer(touchPointer, POINTER_FLAG_FIRSTBUTTON, firstDown, { 130, 240 }) },
    { "touch move", 0, WM_POINTERUPDATE, true, pointer(touchPointer, 0, noChange, { 130, 240 }) },
    { "touchpad move", 0, WM_POINTERUPDATE, true, pointer(touchpadPointer, 0, noChange, { 130, 240 }) },
    { "generic pointer release", 0, WM_POINTERUP, true, pointer(genericPointer, 0, firstUp, { 130, 240 }) },
    { "pointer record unavailable", 0, WM_POINTERDOWN, true, std::nullopt },
    { "pointer record unavailable on release", WM_LBUTTONUP, WM_POINTERUP, true, std::nullopt },
    { "mode off, press", 0, WM_POINTERDOWN, false, mouse(POINTER_FLAG_FIRSTBUTTON, firstDown) },
    { "mode off, release", WM_RBUTTONUP, WM_POINTERUP, false, mouse(0, secondUp) },
    { "mode off, move", 0, WM_POINTERUPDATE, false, mouse(POINTER_FLAG_FIRSTBUTTON, noChange) },
    { "classic mouse move", WM_LBUTTONUP, WM_MOUSEMOVE, true, mouse(POINTER_FLAG_FIRSTBUTTON, noChange) },
    { "paint", 0, paintMessage, true, mouse(POINTER_FLAG_FIRSTBUTTON, noChange) },
    { "pointer enters", 0, pointerEnterMessage, true, mouse(0, noChange) },
    { "pointer leaves", WM_LBUTTONUP, pointerLeaveMessage, true, mouse(0, noChange) },
    { "pointer wheel", 0, pointerWheelMessage, true, mouse(0, noChange) },
    { "capture change with nothing owed", 0, WM_POINTERCAPTURECHANGED, true, mouse(0, noChange) },
};

TEST_F(BridgeMessages, EverythingElsePassesOnUnchanged)
{
    for (const auto& c : passThroughs)
    {
        SCOPED_TRACE(c.name);
        startAfresh(c.owedBefore);
        state().mouseInPointerEnabled = c.modeOn;
        // Without an entry the fake's GetPointerInfo fails but still fills in a mouse with its
        // first button down, so the bridge has to go by the return value.
        if (c.pointer)
            state().pointers[pointerId] = *c.pointer;
        // Differs from the 0 of a translated message and from the fake's usual result, so this
        // value can only have come back from DefSubclassProc.
        state().defaultResult = 0x1234;

        EXPECT_EQ(receive(c.msg), LRESULT { 0x1234 });

        EXPECT_EQ(state().passedOn, (std::vector<Message> { { window, c.msg, pointerWParam, pointerLParam } }));
        EXPECT_TRUE(state().sent.empty());
        EXPECT_EQ(owedUp, c.owedBefore);
        // With the mode off the bridge must not even ask for the record. The other rows are not
        // checked for this, as telling a pen from a mouse takes a request.
        if (! c.modeOn)
        {
            EXPECT_TRUE(state().pointerInfoRequests.empty());
        }
    }
}

struct CaptureLoss
{
    const char* name;
    UINT owed;
    std::optional<POINT> cursor; // empty: GetCursorPos fails
    LPARAM packed;
};

// For the cursor at (90, 170) the window position is (-10, -30), or 0xFFF6 and 0xFFE2. At (2000,
// 1000) it is (1900, 800), or 0x076C and 0x0320.
const CaptureLoss captureLosses[] = {
    { "left release owed", WM_LBUTTONUP, POINT { 130, 240 }, at30_40 },
    { "right release owed, cursor left of and above the window", WM_RBUTTONUP, POINT { 90, 170 }, 0xFFE2FFF6 },
    { "middle release owed", WM_MBUTTONUP, POINT { 2000, 1000 }, 0x0320076C },
    // The position starts at the screen origin, which lies at (-100, -200) in the window.
    { "cursor position unavailable", WM_LBUTTONUP, std::nullopt, 0xFF38FF9C },
};

// No pointer record is scripted here: the position has to come from the cursor, and a cursor that
// cannot be read must not hold back the release.
TEST_F(BridgeMessages, LosingCaptureSendsTheOwedReleaseThenPassesTheMessageOn)
{
    for (const auto& c : captureLosses)
    {
        SCOPED_TRACE(c.name);
        startAfresh(c.owed);
        state().cursor = c.cursor;

        // The answer is that of DefSubclassProc, not the 0 of a translated message, although a
        // release was sent on the way.
        EXPECT_EQ(receive(WM_POINTERCAPTURECHANGED), state().defaultResult);

        EXPECT_EQ(state().sent, (std::vector<Message> { { window, c.owed, 0, c.packed } }));
        EXPECT_EQ(state().passedOn,
                  (std::vector<Message> { { window, WM_POINTERCAPTURECHANGED, pointerWParam, pointerLParam } }));
        // The release goes out before the message is passed on. The list also shows that neither
        // the mode, the pointer record nor the keys are asked for.
        EXPECT_EQ(state().calls,
                  (std::vector<std::string> { "GetCursorPos", "ScreenToClient", "SendMessageA", "DefSubclassProc" }));
        EXPECT_EQ(owedUp, 0u);
    }
}

// Losing capture pays the right release and clears the debt. The later pointer release then finds
// nothing owed and falls back to the left button, although its record names the second one.
TEST_F(BridgeMessages, AReleaseAfterLostCaptureIsALeftRelease)
{
    state().pointers[pointerId] = mouse(POINTER_FLAG_SECONDBUTTON, secondDown);
    receive(WM_POINTERDOWN);
    state().cursor = POINT { 130, 240 };
    receive(WM_POINTERCAPTURECHANGED);
    state().pointers[pointerId] = mouse(0, secondUp);
    receive(WM_POINTERUP);

    ASSERT_EQ(state().sent.size(), 3u);
    EXPECT_EQ(state().sent[1].msg, WM_RBUTTONUP);
    EXPECT_EQ(state().sent[2].msg, WM_LBUTTONUP);
}

// A sent message runs the receiver at once; a capture loss it causes comes back
// in while the bridge is still sending.
TEST_F(BridgeMessages, CaptureLostWhilePressIsSentStillGetsTheRelease)
{
    state().pointers[pointerId] = mouse(POINTER_FLAG_SECONDBUTTON, secondDown);
    state().cursor = POINT { 130, 240 };
    // The handler runs inside the send of the press. It finds a release to pay only if the bridge
    // stored it before sending; stored afterwards, it would stay owed with capture already gone.
    state().onSend = [this](const Message&) { receive(WM_POINTERCAPTURECHANGED, 0, 0); };

    receive(WM_POINTERDOWN);
    EXPECT_EQ(state().sent, (std::vector<Message> { { window, WM_RBUTTONDOWN, MK_RBUTTON, at30_40 },
                                                    { window, WM_RBUTTONUP, 0, at30_40 } }));
    EXPECT_EQ(owedUp, 0u);
}

// The debt has to be cleared before the release is sent. Otherwise the capture loss arriving
// during the send would find it still standing and send WM_RBUTTONUP again.
TEST_F(BridgeMessages, CaptureLostWhileReleaseIsSentSendsNoSecondRelease)
{
    owedUp = WM_RBUTTONUP;
    state().pointers[pointerId] = mouse(0, secondUp);
    state().cursor = POINT { 130, 240 };
    state().onSend = [this](const Message&) { receive(WM_POINTERCAPTURECHANGED, 0, 0); };

    receive(WM_POINTERUP);
    EXPECT_EQ(state().sent, (std::vector<Message> { { window, WM_RBUTTONUP, 0, at30_40 } }));
}

// The fake keeps its lookups across resets, so the counts hold however many tests ran earlier in
// the same process.
TEST_F(BridgeMessages, EachFunctionIsLookedUpOncePerProcess)
{
    state().pointers[pointerId] = mouse(POINTER_FLAG_FIRSTBUTTON, noChange);
    for (int i = 0; i < 3; ++i)
    {
        receive(WM_POINTERUPDATE);
        receive(WM_POINTERDOWN);
        receive(WM_POINTERUP);
    }
    // Three rounds of a move, a press and a release give nine sent messages, so the functions were
    // in use throughout.
    ASSERT_EQ(state().sent.size(), 9u);

    const auto& lookups = fakewin32::lookups();
    // The module is asked for twice, once for each of the two functions.
    EXPECT_EQ(lookups.modules, (std::vector<std::wstring> { L"user32.dll", L"user32.dll" }));
    EXPECT_EQ(lookups.functions, (std::vector<std::string> { "IsMouseInPointerEnabled", "GetPointerInfo" }));
}
} // namespace
