/*
 * Designs a high-pass section in double, divided through by a0 and stored as floats for process.
 */
#include "Biquad.h"

#include <cmath>

namespace tarvo
{
void Biquad::setHighPass(double cornerHz, double q, double sampleRate) noexcept
{
    const double w = cornerHz * 6.283185307179586 / sampleRate;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    // b0 + b1 + b2 cancels up to rounding, which blocks DC.
    b0 = static_cast<float>((1.0 + cosw) * 0.5 / a0);
    b1 = static_cast<float>(-(1.0 + cosw) / a0);
    b2 = b0;
    a1 = static_cast<float>(-2.0 * cosw / a0);
    a2 = static_cast<float>((1.0 - alpha) / a0);
}
} // namespace tarvo
