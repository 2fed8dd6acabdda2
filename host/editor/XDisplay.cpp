/*
 * Tests whether an X server can be reached and keeps X errors from ending the process.
 */
#include "XDisplay.h"

#include <X11/Xlib.h>

namespace host
{
namespace
{
int ignoreError(Display*, XErrorEvent*)
{
    // Xlib ignores the value; returning at all is what lets the process go on.
    return 0;
}
} // namespace

bool displayAvailable(juce::String* whyNot)
{
    const auto name = juce::SystemStats::getEnvironmentVariable("DISPLAY", {});
    if (name.isEmpty())
    {
        if (whyNot != nullptr)
            *whyNot = "DISPLAY is not set";
        return false;
    }
    // nullptr makes Xlib read DISPLAY itself; the connection serves only as a test and is closed
    // again.
    auto* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        if (whyNot != nullptr)
            *whyNot = "the X display " + name + " cannot be opened";
        return false;
    }
    XCloseDisplay(display);
    return true;
}

void installForgivingXErrorHandler()
{
    static const bool installed = [] {
        XSetErrorHandler(ignoreError);
        return true;
    }();
    juce::ignoreUnused(installed);
}
} // namespace host
