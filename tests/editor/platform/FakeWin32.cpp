/*
 * Defines the Win32 functions the bridge calls, answering from one process-wide State and
 * recording the calls in it. The two pointer functions are handed out through GetProcAddress
 * alone, and deliver plays the part of Windows by calling a window's newest subclass. A reset
 * replaces the State but spares the lookup record, and the choice made by FAKE_USER32 is fixed at
 * its first use, so testing another choice takes another process.
 */
#include "FakeWin32.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace fakewin32
{
namespace
{
// Kept outside State so that reset cannot clear it. The bridge does not repeat its lookups, and a
// cleared record would stay empty for later tests.
Lookups processLookups;

// Any address will do as the module: only the fake reads it back.
HMODULE user32Module()
{
    static int module;
    return reinterpret_cast<HMODULE>(&module);
}

BOOL WINAPI fakeIsMouseInPointerEnabled()
{
    state().calls.emplace_back("IsMouseInPointerEnabled");
    return state().mouseInPointerEnabled ? 1 : 0;
}

BOOL WINAPI fakeGetPointerInfo(UINT32 pointerId, POINTER_INFO* info)
{
    auto& s = state();
    s.calls.emplace_back("GetPointerInfo");
    s.pointerInfoRequests.push_back(pointerId);
    const auto found = s.pointers.find(pointerId);
    if (found == s.pointers.end())
    {
        // A failed call leaves a record that looks like a mouse's: only the result tells.
        info->pointerType = PT_MOUSE;
        info->pointerFlags = POINTER_FLAG_FIRSTBUTTON;
        return 0;
    }
    *info = found->second;
    return 1;
}

// The result has lost its real signature, so the caller must cast it back to the right function
// type before calling it.
FARPROC asFarProc(void (*function)())
{
    return reinterpret_cast<FARPROC>(function);
}

// Windows tells subclasses of a window apart by procedure and id together; the reference data
// plays no part.
bool isSubclass(const Subclass& s, SUBCLASSPROC proc, UINT_PTR id)
{
    return s.proc == proc && s.id == id;
}
} // namespace

User32 user32()
{
    static const User32 offered = [] {
        const char* value = std::getenv("FAKE_USER32");
        if (value == nullptr)
            return User32::complete;
        if (std::strcmp(value, "no-module") == 0)
            return User32::noModule;
        if (std::strcmp(value, "no-IsMouseInPointerEnabled") == 0)
            return User32::noIsMouseInPointerEnabled;
        if (std::strcmp(value, "no-GetPointerInfo") == 0)
            return User32::noGetPointerInfo;
        std::abort(); // a misspelt case would test nothing
    }();
    return offered;
}

// Built on first use, so it is ready even for a call made while other globals are still being
// initialised.
State& state()
{
    static State s;
    return s;
}

// Assigns in place: a reference from state() stays valid, but references into its containers do
// not.
void reset()
{
    state() = State {};
}

std::optional<LRESULT> deliver(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const auto found = state().installed.find(window);
    if (found == state().installed.end() || found->second.empty())
        return std::nullopt;
    // Copied, because the procedure may remove its own subclass while it runs and so destroy the
    // entry in the chain.
    const auto top = found->second.back();
    return top.proc(window, msg, wParam, lParam, top.id, top.refData);
}

const Lookups& lookups()
{
    return processLookups;
}
} // namespace fakewin32

using fakewin32::state;

BOOL WINAPI SetWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData)
{
    auto& s = state();
    s.calls.emplace_back("SetWindowSubclass");
    const fakewin32::Subclass subclass { window, proc, id, refData };
    // Recorded before the scripted failure is looked at, so a failed attempt shows in installs but
    // not in installed.
    s.installs.push_back(subclass);
    if (s.failingSubclassInstalls > 0)
    {
        --s.failingSubclassInstalls;
        return 0;
    }
    auto& chain = s.installed[window];
    for (auto& existing : chain)
        if (fakewin32::isSubclass(existing, proc, id))
        {
            // Installing the same pair again only replaces its reference data and keeps its place
            // in the chain.
            existing.refData = refData;
            return 1;
        }
    chain.push_back(subclass);
    return 1;
}

BOOL WINAPI RemoveWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id)
{
    auto& s = state();
    s.calls.emplace_back("RemoveWindowSubclass");
    // Removal requests are recorded even if nothing matches. Reference data is not part of the
    // call, so it is stored as 0.
    s.removals.push_back({ window, proc, id, 0 });
    auto& chain = s.installed[window];
    for (auto it = chain.begin(); it != chain.end(); ++it)
        if (fakewin32::isSubclass(*it, proc, id))
        {
            chain.erase(it);
            return 1;
        }
    return 0;
}

// Ends the chain here: the message is recorded and answered with the scripted result, and no older
// subclass is called.
LRESULT WINAPI DefSubclassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto& s = state();
    s.calls.emplace_back("DefSubclassProc");
    s.passedOn.push_back({ window, msg, wParam, lParam });
    return s.defaultResult;
}

HMODULE WINAPI GetModuleHandleW(const wchar_t* moduleName)
{
    fakewin32::processLookups.modules.emplace_back(moduleName);
    if (fakewin32::user32() == fakewin32::User32::noModule || std::wstring(moduleName) != L"user32.dll")
        return nullptr;
    return fakewin32::user32Module();
}

FARPROC WINAPI GetProcAddress(HMODULE module, const char* procName)
{
    using fakewin32::User32;
    auto& lookups = fakewin32::processLookups;
    if (module == nullptr)
    {
        // Counted apart from the named lookups, so a lookup made after the module was not found
        // can be told from a real one.
        ++lookups.withoutModule;
        return nullptr;
    }
    lookups.functions.emplace_back(procName);
    const std::string name(procName);
    const auto offered = fakewin32::user32();
    if (module == fakewin32::user32Module() && name == "IsMouseInPointerEnabled"
        && offered != User32::noIsMouseInPointerEnabled)
        return fakewin32::asFarProc(reinterpret_cast<void (*)()>(fakewin32::fakeIsMouseInPointerEnabled));
    if (module == fakewin32::user32Module() && name == "GetPointerInfo" && offered != User32::noGetPointerInfo)
        return fakewin32::asFarProc(reinterpret_cast<void (*)()>(fakewin32::fakeGetPointerInfo));
    return nullptr;
}

BOOL WINAPI ScreenToClient(HWND window, POINT* point)
{
    auto& s = state();
    s.calls.emplace_back("ScreenToClient");
    // Stored before the point is converted in place, so the record keeps the screen position. With
    // the client area at (100, 200), (130, 240) is recorded and (30, 40) returned; a window
    // without an origin keeps screen coordinates.
    s.screenToClient.push_back({ window, *point });
    const auto origin = s.clientOrigins.find(window);
    if (origin != s.clientOrigins.end())
    {
        point->x -= origin->second.x;
        point->y -= origin->second.y;
    }
    return 1;
}

BOOL WINAPI GetCursorPos(POINT* point)
{
    auto& s = state();
    s.calls.emplace_back("GetCursorPos");
    // A failure leaves the caller's point untouched, so whatever it was initialised with stays in
    // use.
    if (! s.cursor)
        return 0;
    *point = *s.cursor;
    return 1;
}

SHORT WINAPI GetKeyState(int virtualKey)
{
    auto& s = state();
    s.calls.emplace_back("GetKeyState");
    s.keyStateRequests.push_back(virtualKey);
    const auto found = s.keyStates.find(virtualKey);
    return found != s.keyStates.end() ? found->second : SHORT { 0 };
}

LRESULT WINAPI SendMessageA(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto& s = state();
    s.calls.emplace_back("SendMessageA");
    // A local copy, because sends made by the handler can make the vector of sent messages
    // reallocate. It is recorded before the handler runs, so nested messages come after the one
    // that caused them.
    const fakewin32::Message message { window, msg, wParam, lParam };
    s.sent.push_back(message);
    if (s.onSend)
    {
        // A handler that runs once: what it sends does not run it again.
        const auto handler = std::exchange(s.onSend, nullptr);
        handler(message);
    }
    return 0;
}
