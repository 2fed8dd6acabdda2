#pragma once

namespace host
{
// Floats to the 32-bit integers the framework's integer writers store, by the
// framework's own rule: -1 and below give the lowest integer, 1 and above the
// highest, anything else (NaN too) the sample times the highest, rounded as
// its roundToInt rounds. The same bits as the framework's float write,
// without its scratch allocations and its small pieces.
void toWriterIntegers(const float* source, int* dest, int numSamples) noexcept;
} // namespace host
