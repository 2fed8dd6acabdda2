// Paints every embedded image of the plug-in and writes them with a contact sheet.
// The same inputs give the same bytes on every run.
#include "Art.h"
#include "ContactSheet.h"
#include "Fonts.h"
#include "Raster.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
// Returns the argument that follows the name, or an empty string when the name is absent or comes
// last.
juce::String option(const juce::StringArray& args, const juce::String& name)
{
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : juce::String();
}

bool write(const juce::File& file, const juce::Image& image)
{
    // The size is read after the write and printed even on failure, so only the returned flag
    // tells success.
    const bool ok = artgen::writePng(image, file);
    std::cout << file.getFileName() << ": " << file.getSize() << " bytes\n";
    return ok;
}
} // namespace

int main(int argc, char* argv[])
{
    // Declared first so that it is destroyed last, after the images and typefaces that need JUCE
    // running.
    const juce::ScopedJuceInitialiser_GUI framework;
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add(argv[i]);

    const auto outName = option(args, "--out"), sheetName = option(args, "--sheet"), fontsName = option(args, "--fonts");
    // Wrong usage exits with 2, while missing fonts or a failed write exit with 1.
    if (outName.isEmpty() || sheetName.isEmpty() || fontsName.isEmpty())
    {
        std::cerr << "usage: orvel_artgen --out DIR --sheet FILE.png --fonts DEJAVU_DIR\n";
        return 2;
    }

    const auto fonts = artgen::loadFonts(juce::File(fontsName));
    if (fonts.sansBold == nullptr || fonts.condensedBold == nullptr || fonts.serifBold == nullptr)
    {
        std::cerr << "orvel_artgen: DejaVu fonts not found in " << fontsName << " (Debian package fonts-dejavu-core)\n";
        return 1;
    }

    const juce::File out(outName);
    // The values fill ArtSet by position. The images share one type, so swapping two would still
    // compile and put the wrong picture in a file.
    artgen::ArtSet art { artgen::paintBigKnobStrip(), artgen::paintSmallKnobStrip(), artgen::paintLampStrip(),
                         artgen::paintToggleStrip(),  artgen::paintPlate(),          artgen::paintVuFace(fonts, true),
                         artgen::paintVuFace(fonts, false), artgen::wordmarkSvg() };

    // The chain stops at the first failed write, and the files after it are not written.
    bool ok = write(out.getChildFile("pallik_knob_big.png"), art.bigKnob)
              && write(out.getChildFile("pallik_knob_small.png"), art.smallKnob)
              && write(out.getChildFile("pallik_lamp.png"), art.lamp)
              && write(out.getChildFile("dovra_toggle3.png"), art.toggle)
              && write(out.getChildFile("plate.png"), art.plate)
              && write(out.getChildFile("orvl_vu.png"), art.vuOn)
              && write(out.getChildFile("orvl_vu_off.png"), art.vuOff);

    const auto svg = out.getChildFile("veltrane_wordmark.svg");
    // The two false flags give UTF-8 without a byte order mark, and the fixed line ending keeps
    // the bytes equal across platforms.
    ok = ok && svg.replaceWithText(art.wordmark, false, false, "\n");
    std::cout << svg.getFileName() << ": " << svg.getSize() << " bytes\n";

    // The contact sheet is painted only when every earlier write succeeded.
    ok = ok && artgen::writePng(artgen::paintContactSheet(art, fonts), juce::File(sheetName));
    std::cout << "contact sheet: " << sheetName << "\n";
    return ok ? 0 : 1;
}
