// Compiled only by the Windows cross compiler: the values that the stand-in
// declarations give must be the ones the system's headers give.
#include "editor/platform/Win32.h"

#include <cstdint>
#include <type_traits>

// Keeps the system's value under a new name. Next to ## the argument stays a bare name, while
// after the equals sign it is expanded, so WM_MOUSEMOVE becomes real_WM_MOUSEMOVE holding the
// system's number.
#define ORVEL_REAL_VALUE(name) constexpr auto real_##name = name;
#define ORVEL_VALUES(X)                                                                                             \
    X(WM_MOUSEMOVE)                                                                                                 \
    X(WM_LBUTTONDOWN)                                                                                               \
    X(WM_LBUTTONUP)                                                                                                 \
    X(WM_RBUTTONDOWN)                                                                                               \
    X(WM_RBUTTONUP)                                                                                                 \
    X(WM_MBUTTONDOWN)                                                                                               \
    X(WM_MBUTTONUP)                                                                                                 \
    X(MK_LBUTTON)                                                                                                   \
    X(MK_RBUTTON)                                                                                                   \
    X(MK_SHIFT)                                                                                                     \
    X(MK_CONTROL)                                                                                                   \
    X(MK_MBUTTON)                                                                                                   \
    X(VK_SHIFT)                                                                                                     \
    X(VK_CONTROL)                                                                                                   \
    X(WM_POINTERUPDATE)                                                                                             \
    X(WM_POINTERDOWN)                                                                                               \
    X(WM_POINTERUP)                                                                                                 \
    X(WM_POINTERCAPTURECHANGED)                                                                                     \
    X(POINTER_FLAG_FIRSTBUTTON)                                                                                     \
    X(POINTER_FLAG_SECONDBUTTON)                                                                                    \
    X(POINTER_FLAG_THIRDBUTTON)

// This has to run before the #undef lines, while the names still expand to the system's values.
ORVEL_VALUES(ORVEL_REAL_VALUE)
constexpr int real_PT_MOUSE = PT_MOUSE;
// These are enumerators and not macros, so they stay out of the list and need no #undef: the
// declarations in the namespace simply get names of their own.
constexpr int real_POINTER_CHANGE_SECONDBUTTON_DOWN = POINTER_CHANGE_SECONDBUTTON_DOWN;
constexpr int real_POINTER_CHANGE_THIRDBUTTON_DOWN = POINTER_CHANGE_THIRDBUTTON_DOWN;

// The system's values are macros; out of the way, the stand-in can declare its own.
#undef WM_MOUSEMOVE
#undef WM_LBUTTONDOWN
#undef WM_LBUTTONUP
#undef WM_RBUTTONDOWN
#undef WM_RBUTTONUP
#undef WM_MBUTTONDOWN
#undef WM_MBUTTONUP
#undef MK_LBUTTON
#undef MK_RBUTTON
#undef MK_SHIFT
#undef MK_CONTROL
#undef MK_MBUTTON
#undef VK_SHIFT
#undef VK_CONTROL
#undef WM_POINTERUPDATE
#undef WM_POINTERDOWN
#undef WM_POINTERUP
#undef WM_POINTERCAPTURECHANGED
#undef POINTER_FLAG_FIRSTBUTTON
#undef POINTER_FLAG_SECONDBUTTON
#undef POINTER_FLAG_THIRDBUTTON

namespace standin
{
#include "editor/platform/Win32StandIn.h"
}

// Both sides are widened to long long so that values of different types, such as an enumerator and
// an unsigned constant, compare as plain numbers. The name itself is the message, so a failed
// build says which constant differs.
#define ORVEL_SAME_VALUE(name)                                                                                      \
    static_assert(static_cast<long long>(standin::name) == static_cast<long long>(real_##name), #name);
ORVEL_VALUES(ORVEL_SAME_VALUE)
ORVEL_SAME_VALUE(PT_MOUSE)
ORVEL_SAME_VALUE(POINTER_CHANGE_SECONDBUTTON_DOWN)
ORVEL_SAME_VALUE(POINTER_CHANGE_THIRDBUTTON_DOWN)

// The types the bridge's declarations and packing rely on.
static_assert(sizeof(standin::UINT) == sizeof(UINT));
// LONG stays 32 bits wide on 64-bit Windows, unlike the pointer-sized types below.
static_assert(sizeof(standin::LONG) == sizeof(LONG));
// Mouse coordinates travel as 16-bit halves of an LPARAM, and a signed 16-bit type is what brings
// back negative ones.
static_assert(sizeof(standin::SHORT) == sizeof(SHORT));
// Equal size is not enough for the message types: signedness decides how a narrower value is
// widened and how a right shift fills the upper bits. WPARAM is unsigned.
static_assert(sizeof(standin::WPARAM) == sizeof(WPARAM) && std::is_signed_v<standin::WPARAM> == std::is_signed_v<WPARAM>);
// LPARAM and LRESULT are signed, the opposite of WPARAM.
static_assert(sizeof(standin::LPARAM) == sizeof(LPARAM) && std::is_signed_v<standin::LPARAM> == std::is_signed_v<LPARAM>);
static_assert(sizeof(standin::LRESULT) == sizeof(LRESULT) && std::is_signed_v<standin::LRESULT> == std::is_signed_v<LRESULT>);
// DWORD_PTR has to hold a whole pointer, as window procedures receive their reference data in it.
static_assert(sizeof(standin::DWORD_PTR) == sizeof(DWORD_PTR));
static_assert(sizeof(standin::UINT_PTR) == sizeof(UINT_PTR));
// A POINT is two LONGs, 8 bytes.
static_assert(sizeof(standin::POINT) == sizeof(POINT));
