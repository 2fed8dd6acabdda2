#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace host
{
// A stereo drum-like loop at 120 bpm (kick, snare, hats, a bass note) with
// strong peaks and quiet gaps, peaking at -3 dBFS: material that makes a
// compressor work.
// The same arguments always give the same samples.
juce::AudioBuffer<float> makeDrumLoop(double sampleRate, double seconds);
} // namespace host
