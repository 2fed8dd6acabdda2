#pragma once

// What the embedded control images and meter faces promise to the code that draws
// them: frame layouts, the knob sweep and the geometry of the printed VU scale.
namespace art
{
// A vertical film strip of square frames: frame k occupies rows size·k to size·k + size − 1.
struct Strip
{
    int frameSize;
    int frames;
};

inline constexpr Strip bigKnobStrip { 180, 128 };
inline constexpr Strip smallKnobStrip { 100, 128 };
inline constexpr Strip lampStrip { 120, 2 };    // 0 unlit, 1 lit
inline constexpr Strip toggleStrip { 300, 3 };  // 0 left, 1 middle, 2 right

// Knob frame k points this many degrees clockwise from straight up.
constexpr double knobFrameDegrees(int frame, int frames)
{
    return -135.0 + 270.0 * frame / (frames - 1);
}

inline constexpr int plateWidth = 1975;
inline constexpr int plateHeight = 560;

namespace vu
{
inline constexpr int faceWidth = 1606;
inline constexpr int faceHeight = 682;

// The needle turns about a point below the face and shows only inside the window.
inline constexpr float pivotX = 780.7f;
inline constexpr float pivotY = 1149.0f;

struct Area
{
    float x, y, w, h;
};
inline constexpr Area window { 80.0f, 66.0f, 1438.0f, 552.0f };

// Needle angle, degrees clockwise from straight up, for each mark; the first lies
// beyond the printed scale and is where the needle rests.
struct Mark
{
    float db;
    float degrees;
};
inline constexpr Mark marks[] = {
    { -40.0f, -47.0f }, { -20.0f, -35.0f }, { -10.0f, -27.9f }, { -7.0f, -21.1f },
    { -6.0f, -17.5f },  { -5.0f, -13.9f },  { -4.0f, -9.9f },   { -3.0f, -5.1f },
    { -2.0f, 0.9f },    { -1.0f, 7.1f },    { 0.0f, 14.0f },    { 1.0f, 21.3f },
    { 2.0f, 29.3f },    { 3.0f, 37.9f },
};
inline constexpr float lowestPrintedDb = -20.0f;

// Every printed mark's tick covers its ray at least between these distances from the pivot.
inline constexpr float tickInner = 905.0f;
inline constexpr float tickOuter = 935.0f;
} // namespace vu
} // namespace art
