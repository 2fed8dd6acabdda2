#pragma once

#include "FakeWin32.h"

// Pointer records as Windows reports them, and the constants the tests need
// beyond what the bridge itself uses.
namespace pointertest
{
inline constexpr POINTER_INPUT_TYPE penPointer = 3;
inline constexpr POINTER_INPUT_TYPE touchPointer = 2;
inline constexpr POINTER_INPUT_TYPE touchpadPointer = 5;
inline constexpr POINTER_INPUT_TYPE genericPointer = 1;

// Button change types in the system's order: none, then down and up for each of five buttons.
inline constexpr int noChange = 0;
inline constexpr int firstDown = 1;
inline constexpr int firstUp = 2;
inline constexpr int secondDown = 3;
inline constexpr int secondUp = 4;
inline constexpr int thirdDown = 5;
inline constexpr int thirdUp = 6;
inline constexpr int lastChangeType = 10;

inline POINTER_INFO pointer(POINTER_INPUT_TYPE type, POINTER_FLAGS flags, int change, POINT screen)
{
    POINTER_INFO info {};
    info.pointerType = type;
    info.pointerFlags = flags;
    info.ButtonChangeType = static_cast<POINTER_BUTTON_CHANGE_TYPE>(change);
    info.ptPixelLocation = screen;
    return info;
}

inline POINTER_INFO mouse(POINTER_FLAGS flags, int change, POINT screen = { 130, 240 })
{
    return pointer(PT_MOUSE, flags, change, screen);
}
} // namespace pointertest
