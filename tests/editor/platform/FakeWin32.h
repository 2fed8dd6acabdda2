#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/platform/Win32.h"

// A recording stand-in for the Windows calls of the pointer bridge. Tests script
// what the calls answer and read back what was called, in order, with what.
namespace fakewin32
{
struct Message
{
    HWND window;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;

    bool operator==(const Message& other) const
    {
        return window == other.window && msg == other.msg && wParam == other.wParam && lParam == other.lParam;
    }
};

struct Subclass
{
    HWND window;
    SUBCLASSPROC proc;
    UINT_PTR id;
    DWORD_PTR refData;
};

struct ScreenToClientCall
{
    HWND window;
    POINT screen;
};

// What this process's user32 offers, read once from FAKE_USER32: unset for both
// functions, "no-module", "no-IsMouseInPointerEnabled" or "no-GetPointerInfo".
enum class User32
{
    complete,
    noModule,
    noIsMouseInPointerEnabled,
    noGetPointerInfo
};
User32 user32();

struct State
{
    // Script.
    bool mouseInPointerEnabled = true;
    std::map<UINT32, POINTER_INFO> pointers; // GetPointerInfo fails for any other id
    std::map<HWND, POINT> clientOrigins;      // screen position of each window's client area
    std::optional<POINT> cursor;               // GetCursorPos fails while empty
    std::map<int, SHORT> keyStates;            // GetKeyState answers 0 for other keys
    int failingSubclassInstalls = 0;           // SetWindowSubclass fails this many times
    std::function<void(const Message&)> onSend; // runs inside SendMessageA
    LRESULT defaultResult = 0x5EED;            // what DefSubclassProc returns

    // Record, in call order.
    std::vector<std::string> calls;
    std::vector<Subclass> installs;
    std::vector<Subclass> removals;
    std::vector<Message> sent;
    std::vector<Message> passedOn;
    std::vector<UINT32> pointerInfoRequests;
    std::vector<int> keyStateRequests;
    std::vector<ScreenToClientCall> screenToClient;

    // Subclasses in place now, per window, last installed last.
    std::map<HWND, std::vector<Subclass>> installed;
};

State& state();
void reset();

// Delivers a message to the window as Windows would: to its most recent subclass.
// Empty when the window carries none.
std::optional<LRESULT> deliver(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

// Lookups of the process so far; reset leaves them, as the bridge looks up once per process.
struct Lookups
{
    std::vector<std::wstring> modules;
    std::vector<std::string> functions;
    int withoutModule = 0; // GetProcAddress calls given a null module
};
const Lookups& lookups();

inline HWND window(std::uintptr_t n)
{
    return reinterpret_cast<HWND>(n);
}
} // namespace fakewin32
