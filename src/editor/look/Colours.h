#pragma once

#include <juce_graphics/juce_graphics.h>

// Colours of the faceplate (col), the header bar and name dialog (hdr) and the preset browser (pp).
namespace col
{
inline const juce::Colour panelTop { 0xFF2A68AB };
inline const juce::Colour panelMid { 0xFF1F5A9A };
inline const juce::Colour panelBot { 0xFF164A80 };
inline const juce::Colour text { 0xFFF4F6F8 };
}

namespace hdr
{
inline const juce::Colour bar { 0xFF1A1A1A };
inline const juce::Colour box { 0xFF2B2B2B };
inline const juce::Colour boxEdge { 0xFF3A3A3A };
inline const juce::Colour ink { 0xFFDBDCDE };
inline const juce::Colour white { 0xFFF4F4F4 };
inline const juce::Colour hover { 0xFF81C57F };
}

namespace pp
{
inline const juce::Colour fill { 0xFF1E1E1E };
inline const juce::Colour line { 0xFF3A3A3A };
inline const juce::Colour dim { 0xFF8A8A8A };
inline const juce::Colour danger { 0xFFD9281E };
inline const juce::Colour accent { 0xFFFFD27A };
}
