#pragma once

// The eleven parameter ids, in the host's order. The layout, the processor, the
// preset store and the editor name every parameter through these.
namespace orvel::ids
{
inline constexpr const char* gain = "gain";
inline constexpr const char* ratio = "ratio";
inline constexpr const char* threshold = "threshold";
inline constexpr const char* attack = "attack";
inline constexpr const char* release = "release";
inline constexpr const char* armode = "armode";
inline constexpr const char* meter = "meter";
inline constexpr const char* sidechain = "sidechain";
inline constexpr const char* lowcut = "lowcut";
inline constexpr const char* parallel = "parallel";
inline constexpr const char* bypass = "bypass";

inline constexpr const char* all[] = { gain,      ratio,   threshold, attack,   release, armode,
                                       meter,     sidechain, lowcut,  parallel, bypass };
} // namespace orvel::ids
