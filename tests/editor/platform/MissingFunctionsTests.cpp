/*
 * Calls the bridge's window procedure directly, once for each of three pointer messages, in a
 * process where the fake user32 is not complete. Each message has to reach the default procedure
 * with its parameters as they came, with nothing else sent or asked for. The lookups are checked
 * after the loop, since the bridge makes them once per process and not once per message.
 */
#include <gtest/gtest.h>

#include "FakeWin32.h"
#include "PointerRecords.h"
#include "editor/platform/MouseInPointerBridge.h"

// Runs once for each way user32 can lack the pointer functions, each in a process
// of its own, since the bridge looks them up once per process.
namespace
{
using fakewin32::Message;
using fakewin32::state;
using fakewin32::User32;

TEST(MissingPointerFunctions, EveryPointerMessagePassesOnUnchanged)
{
    ASSERT_NE(fakewin32::user32(), User32::complete) << "run through ctest, which sets FAKE_USER32";

    const HWND window = fakewin32::window(0x5100);
    constexpr WPARAM wParam = 0x00640007;
    constexpr LPARAM lParam = 0x00F000A0;
    UINT owedUp = 0;

    for (const UINT msg : { WM_POINTERDOWN, WM_POINTERUPDATE, WM_POINTERUP })
    {
        SCOPED_TRACE(msg);
        fakewin32::reset();
        // The low word of wParam is the pointer id, 7 here, so a press is on record and still must
        // not be asked for.
        state().pointers[7] = pointertest::mouse(POINTER_FLAG_FIRSTBUTTON, pointertest::firstDown);

        const auto result = MouseInPointerBridge::windowProc(window, msg, wParam, lParam, 0x4F72766C,
                                                             reinterpret_cast<DWORD_PTR>(&owedUp));
        EXPECT_EQ(result, state().defaultResult);
        EXPECT_EQ(state().passedOn, (std::vector<Message> { { window, msg, wParam, lParam } }));
        EXPECT_TRUE(state().sent.empty());
        EXPECT_TRUE(state().pointerInfoRequests.empty());
        EXPECT_EQ(owedUp, 0u);
    }

    const auto& lookups = fakewin32::lookups();
    for (const auto& module : lookups.modules)
        EXPECT_EQ(module, L"user32.dll");
    EXPECT_EQ(lookups.withoutModule, 0);
    if (fakewin32::user32() == User32::noModule)
    {
        EXPECT_TRUE(lookups.functions.empty());
    }
}
} // namespace
