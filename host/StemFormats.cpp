/*
 * Lends out one table of channel formats, built on the first call; each index is written by hand
 * and need not follow the row: 7.1 stands eighth with index 11.
 */
#include "StemFormats.h"

namespace host
{
const std::vector<StemFormat>& knownStemFormats()
{
    using Set = juce::AudioChannelSet;
    static const std::vector<StemFormat> formats {
        { "mono", Set::mono(), 1 },          { "stereo", Set::stereo(), 2 },
        { "LCR", Set::createLCR(), 3 },      { "LCRS", Set::createLCRS(), 4 },
        { "quad", Set::quadraphonic(), 5 },  { "5.0", Set::create5point0(), 6 },
        { "5.1", Set::create5point1(), 7 },  { "7.1", Set::create7point1(), 11 },
    };
    return formats;
}
} // namespace host
