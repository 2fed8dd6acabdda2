#include "editor/controls/VUMeter.h"

#include <BinaryData.h>

#include <iterator>

#include "editor/controls/VuMeterDrawing.h"
#include "editor/look/ArtGeometry.h"

VUMeter::VUMeter()
    : faceOn(juce::ImageCache::getFromMemory(BinaryData::orvl_vu_png, BinaryData::orvl_vu_pngSize)),
      faceOff(juce::ImageCache::getFromMemory(BinaryData::orvl_vu_off_png, BinaryData::orvl_vu_off_pngSize))
{
}

VUMeter::~VUMeter() = default;

void VUMeter::paint(juce::Graphics& g)
{
    drawVuMeter(g, static_cast<float>(getWidth()), static_cast<float>(getHeight()), lit ? faceOn : faceOff,
                needleDeg);
}

float vuAngleForDb(float db)
{
    // The marks printed on the faces, with the rest position below the scale first.
    const auto& marks = art::vu::marks;
    constexpr auto count = std::size(marks);
    if (db <= marks[0].db)
        return marks[0].degrees;
    if (db >= marks[count - 1].db)
        return marks[count - 1].degrees;

    // A level that is not a number passes every test above and below and meets no mark.
    for (std::size_t i = 1; i < count; ++i)
        if (marks[i].db >= db)
        {
            const auto& lo = marks[i - 1];
            const auto& hi = marks[i];
            // On a mark the interpolation can miss its angle by a rounding step (at -2 dB).
            if (hi.db == db)
                return hi.degrees;
            return lo.degrees + (db - lo.db) / (hi.db - lo.db) * (hi.degrees - lo.degrees);
        }
    return marks[count - 1].degrees;
}
