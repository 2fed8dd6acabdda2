#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/platform/MouseInPointerBridge.h"

// Carries the bridge the way the editor does: as its last member, refreshed on
// every change of its parent hierarchy.
class BridgedComponent : public juce::Component
{
public:
    void parentHierarchyChanged() override { bridge.refresh(); }

    MouseInPointerBridge bridge { *this };
};
