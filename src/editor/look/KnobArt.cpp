#include "editor/look/KnobArt.h"

#include <BinaryData.h>

#include "editor/look/Platform.h"

KnobArt::KnobArt(Start start)
{
    if (start == Start::loaded)
        loadImages();
}

KnobArt& KnobArt::get()
{
    if constexpr (look::platform.artHolder == look::ArtHolder::processLifetime)
        return processLifetimeHolder();
    else
        return releasableHolder();
}

KnobArt& KnobArt::load()
{
    return get().ensureLoaded();
}

KnobArt& KnobArt::forPaint()
{
    if constexpr (look::platform.artHolder == look::ArtHolder::releasedByEditors)
        return load();
    else
        return get();
}

void KnobArt::releaseImages()
{
    if constexpr (look::platform.artHolder == look::ArtHolder::releasedByEditors)
        get().clearImages();
}

KnobArt& KnobArt::processLifetimeHolder()
{
    static KnobArt art { Start::loaded };
    return art;
}

KnobArt& KnobArt::releasableHolder()
{
    // Never freed: no image is released during static destruction, when the framework
    // may already have shut down.
    static auto* const art = new KnobArt { Start::empty };
    return *art;
}

KnobArt& KnobArt::ensureLoaded()
{
    if (! bigKnob.isValid())
        loadImages();
    return *this;
}

void KnobArt::loadImages()
{
    // The image cache is keyed by the data's address, so a reload after a release may
    // come back from the cache without decoding again.
    bigKnob = juce::ImageCache::getFromMemory(BinaryData::pallik_knob_big_png, BinaryData::pallik_knob_big_pngSize);
    smallKnob = juce::ImageCache::getFromMemory(BinaryData::pallik_knob_small_png, BinaryData::pallik_knob_small_pngSize);
    lamp = juce::ImageCache::getFromMemory(BinaryData::pallik_lamp_png, BinaryData::pallik_lamp_pngSize);
    toggle = juce::ImageCache::getFromMemory(BinaryData::dovra_toggle3_png, BinaryData::dovra_toggle3_pngSize);
}

void KnobArt::clearImages()
{
    bigKnob = {};
    smallKnob = {};
    lamp = {};
    toggle = {};
}
