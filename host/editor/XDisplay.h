#pragma once

#include <juce_core/juce_core.h>

namespace host
{
// Whether an X display can be opened; when not, why (for the message a user sees).
bool displayAvailable(juce::String* whyNot = nullptr);

// Makes X errors harmless for this process. On a bare X server (no window manager)
// the framework asks for window-manager atoms that do not exist, and Xlib's default
// handler ends the process at the first such error; a full application would have the
// framework install its own handler, a plug-in host installs one itself. Call it before
// the first window exists; calling it again does nothing.
void installForgivingXErrorHandler();
} // namespace host
