#pragma once

namespace tarvo
{
// One second-order section, transposed direct form II, a0 normalised to 1.
struct Biquad
{
    float b0 = 1.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    float a1 = 0.0f;
    float a2 = 0.0f;
    float z1 = 0.0f;
    float z2 = 0.0f;
    bool on = false;

    // Designed in double for accuracy at low corners; the states are left alone.
    void setHighPass(double cornerHz, double q, double sampleRate) noexcept;

    float process(float x) noexcept
    {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};
} // namespace tarvo
