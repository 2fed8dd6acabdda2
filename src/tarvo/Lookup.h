#pragma once

#include <cstddef>

namespace tarvo
{
// One point of a calibration or label table: knob position x, value y.
struct Point
{
    float x;
    float y;
};

// Linear interpolation for a v strictly inside the table: the segment is the
// first point, from the second on, whose x is at least v. Callers handle the ends.
template <std::size_t N>
float lookup(const Point (&table)[N], float v) noexcept
{
    static_assert(N >= 2, "a table needs two points");
    std::size_t i = 1;
    while (i < N - 1 && table[i].x < v)
        ++i;
    const Point& a = table[i - 1];
    const Point& b = table[i];
    const float t = (v - a.x) / (b.x - a.x);
    return a.y + (b.y - a.y) * t;
}
} // namespace tarvo
