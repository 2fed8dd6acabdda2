#include "editor/platform/MouseInPointerBridge.h"

#include <cstdint>

#include "editor/platform/NativeWindow.h"

namespace
{
// The product's code as the host knows it, 'Orvl', first character in the top byte.
constexpr UINT_PTR subclassId = (UINT_PTR { 'O' } << 24) | (UINT_PTR { 'r' } << 16) | (UINT_PTR { 'v' } << 8)
                                | UINT_PTR { 'l' };

using IsMouseInPointerEnabledFunction = BOOL(WINAPI*)();
using GetPointerInfoFunction = BOOL(WINAPI*)(UINT32 pointerId, POINTER_INFO* info);

// Windows versions before 8 lack both functions, so they are found by name and the
// plug-in still loads there.
template <typename Function>
Function user32Function(const char* name)
{
    const auto user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

IsMouseInPointerEnabledFunction isMouseInPointerEnabled()
{
    static const auto function = user32Function<IsMouseInPointerEnabledFunction>("IsMouseInPointerEnabled");
    return function;
}

GetPointerInfoFunction getPointerInfo()
{
    static const auto function = user32Function<GetPointerInfoFunction>("GetPointerInfo");
    return function;
}

// The record of the message's pointer when mouse-in-pointer mode is on and that
// pointer is a mouse.
bool readMousePointer(WPARAM wParam, POINTER_INFO& info)
{
    const auto modeEnabled = isMouseInPointerEnabled();
    if (modeEnabled == nullptr || ! modeEnabled())
        return false;

    const auto read = getPointerInfo();
    info = {};
    const auto pointerId = static_cast<UINT32>(wParam & 0xFFFF);
    return read != nullptr && read(pointerId, &info) && info.pointerType == PT_MOUSE;
}

// x in the low 16 bits, y in the 16 above; receivers read both back as signed.
LPARAM packedPosition(POINT pt)
{
    const auto x = static_cast<std::uint32_t>(static_cast<std::uint16_t>(pt.x));
    const auto y = static_cast<std::uint32_t>(static_cast<std::uint16_t>(pt.y));
    return static_cast<LPARAM>((y << 16) | x);
}

bool keyDown(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

WPARAM keyStateFlags(const POINTER_INFO& info)
{
    WPARAM wp = 0;
    if ((info.pointerFlags & POINTER_FLAG_FIRSTBUTTON) != 0)
        wp |= MK_LBUTTON;
    if ((info.pointerFlags & POINTER_FLAG_SECONDBUTTON) != 0)
        wp |= MK_RBUTTON;
    if ((info.pointerFlags & POINTER_FLAG_THIRDBUTTON) != 0)
        wp |= MK_MBUTTON;
    if (keyDown(VK_SHIFT))
        wp |= MK_SHIFT;
    if (keyDown(VK_CONTROL))
        wp |= MK_CONTROL;
    return wp;
}

// The classic message for a mouse pointer's message. The owed release is recorded
// before sending, as a sent message can bring a capture loss back in here.
UINT classicMessage(UINT msg, const POINTER_INFO& info, UINT& pendingUp)
{
    if (msg == WM_POINTERDOWN)
    {
        pendingUp = WM_LBUTTONUP;
        switch (info.ButtonChangeType)
        {
            case POINTER_CHANGE_SECONDBUTTON_DOWN:
                pendingUp = WM_RBUTTONUP;
                return WM_RBUTTONDOWN;
            case POINTER_CHANGE_THIRDBUTTON_DOWN:
                pendingUp = WM_MBUTTONUP;
                return WM_MBUTTONDOWN;
            default:
                return WM_LBUTTONDOWN;
        }
    }
    if (msg == WM_POINTERUP)
    {
        const auto up = pendingUp != 0 ? pendingUp : WM_LBUTTONUP;
        pendingUp = 0;
        return up;
    }
    return WM_MOUSEMOVE;
}

bool isPointerMessage(UINT msg)
{
    return msg == WM_POINTERUPDATE || msg == WM_POINTERDOWN || msg == WM_POINTERUP;
}
} // namespace

MouseInPointerBridge::MouseInPointerBridge(juce::Component& ownerToBridge)
    : owner(ownerToBridge), hwnd(nullptr), pendingUp(0)
{
    refresh();
}

MouseInPointerBridge::~MouseInPointerBridge()
{
    detach();
}

void MouseInPointerBridge::refresh()
{
    const auto window = orvel::platform::nativeWindowOf(owner);
    if (window == hwnd)
        return;

    detach();
    // A failed install leaves hwnd null, so the next refresh tries again.
    if (window != nullptr && SetWindowSubclass(window, windowProc, subclassId, reinterpret_cast<DWORD_PTR>(&pendingUp)))
        hwnd = window;
}

void MouseInPointerBridge::detach()
{
    if (hwnd == nullptr)
        return;
    RemoveWindowSubclass(hwnd, windowProc, subclassId);
    hwnd = nullptr;
}

LRESULT CALLBACK MouseInPointerBridge::windowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                  DWORD_PTR refData)
{
    auto& pendingUp = *reinterpret_cast<UINT*>(refData);

    if (POINTER_INFO info; isPointerMessage(msg) && readMousePointer(wParam, info))
    {
        POINT pt = info.ptPixelLocation;
        ScreenToClient(window, &pt);
        const auto lp = packedPosition(pt);
        const auto wp = keyStateFlags(info);
        SendMessageA(window, classicMessage(msg, info, pendingUp), wp, lp);
        return 0;
    }

    if (msg == WM_POINTERCAPTURECHANGED && pendingUp != 0)
    {
        POINT pt { 0, 0 };
        GetCursorPos(&pt);
        ScreenToClient(window, &pt);
        const auto owed = pendingUp;
        pendingUp = 0;
        SendMessageA(window, owed, 0, packedPosition(pt));
    }

    return DefSubclassProc(window, msg, wParam, lParam);
}
