#pragma once

// The Windows calls of the pointer bridge: the system's own headers in the Windows
// build, the project's declarations of the same names elsewhere.
#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <commctrl.h>
#else
#include "editor/platform/Win32StandIn.h"
#endif
