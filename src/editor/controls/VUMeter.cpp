#include "editor/controls/VUMeter.h"

// Placeholder: the meter's faces, needle and glass land with its own change.
VUMeter::VUMeter() = default;
VUMeter::~VUMeter() = default;
void VUMeter::paint(juce::Graphics&) {}
float vuAngleForDb(float) { return -47.0f; }
