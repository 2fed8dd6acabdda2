#include "editor/header/FamilyHeader.h"

// Placeholder: the header's layout, menu and paint land with their own change.
FamilyHeader::FamilyHeader(OrvlAudioProcessor& p) : proc(p) {}
FamilyHeader::~FamilyHeader() = default;
void FamilyHeader::mouseMove(const juce::MouseEvent&) {}
void FamilyHeader::mouseExit(const juce::MouseEvent&) {}
void FamilyHeader::mouseDown(const juce::MouseEvent&) {}
void FamilyHeader::paint(juce::Graphics&) {}
void FamilyHeader::resized() {}
void FamilyHeader::showMainMenu() {}
void FamilyHeader::handleMenuResult(int) {}
