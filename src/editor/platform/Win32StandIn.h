#pragma once

// The few Windows types, values and calls that the pointer bridge uses, declared
// for builds on other systems so that the same source compiles and can be tested
// there against a fake of the calls. Windows builds use the system's headers.

#include <cstdint>

#ifndef WINAPI
#define WINAPI
#endif
#ifndef CALLBACK
#define CALLBACK
#endif

using BOOL = int;
using SHORT = std::int16_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using UINT32 = std::uint32_t;
using DWORD = std::uint32_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;

struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HMODULE = HINSTANCE__*;
using FARPROC = LONG_PTR(WINAPI*)();

struct POINT
{
    LONG x;
    LONG y;
};

// Classic mouse messages and their key-state flags.
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT MK_LBUTTON = 0x0001;
inline constexpr UINT MK_RBUTTON = 0x0002;
inline constexpr UINT MK_SHIFT = 0x0004;
inline constexpr UINT MK_CONTROL = 0x0008;
inline constexpr UINT MK_MBUTTON = 0x0010;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;

// Pointer messages and the parts of a pointer's record that the bridge reads.
inline constexpr UINT WM_POINTERUPDATE = 0x0245;
inline constexpr UINT WM_POINTERDOWN = 0x0246;
inline constexpr UINT WM_POINTERUP = 0x0247;
inline constexpr UINT WM_POINTERCAPTURECHANGED = 0x024C;

using POINTER_INPUT_TYPE = DWORD;
inline constexpr POINTER_INPUT_TYPE PT_MOUSE = 4;

using POINTER_FLAGS = UINT32;
inline constexpr POINTER_FLAGS POINTER_FLAG_FIRSTBUTTON = 0x10;
inline constexpr POINTER_FLAGS POINTER_FLAG_SECONDBUTTON = 0x20;
inline constexpr POINTER_FLAGS POINTER_FLAG_THIRDBUTTON = 0x40;

// A fixed underlying type, so that every change type the system reports is a valid value.
enum POINTER_BUTTON_CHANGE_TYPE : int
{
    POINTER_CHANGE_SECONDBUTTON_DOWN = 3,
    POINTER_CHANGE_THIRDBUTTON_DOWN = 5
};

struct POINTER_INFO
{
    POINTER_INPUT_TYPE pointerType;
    POINTER_FLAGS pointerFlags;
    POINT ptPixelLocation;
    POINTER_BUTTON_CHANGE_TYPE ButtonChangeType;
};

// Window subclassing.
using SUBCLASSPROC = LRESULT(CALLBACK*)(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR refData);
BOOL WINAPI SetWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData);
BOOL WINAPI RemoveWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id);
LRESULT WINAPI DefSubclassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

// Looking up functions at run time.
HMODULE WINAPI GetModuleHandleW(const wchar_t* moduleName);
FARPROC WINAPI GetProcAddress(HMODULE module, const char* procName);

// Positions, keys and sending.
BOOL WINAPI ScreenToClient(HWND window, POINT* point);
BOOL WINAPI GetCursorPos(POINT* point);
SHORT WINAPI GetKeyState(int virtualKey);
LRESULT WINAPI SendMessageA(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
