/*
 * Draws the header bar and turns presses on it into preset actions. resized lays out the
 * rectangles that both painting and hit testing read. Stepping, deleting and loading go straight
 * to the processor's presetManager, while the browser, saving and revealing a folder go through
 * callbacks that may be unset. The preset name is read from the manager at each paint, so whatever
 * changes the preset must also cause a repaint.
 */
#include "editor/header/FamilyHeader.h"

#include <BinaryData.h>

#include "editor/header/HeaderLengths.h"
#include "editor/look/Colours.h"
#include "plugin/PluginProcessor.h"

using hdrlen::nk;

namespace
{
void drawBox(juce::Graphics& g, juce::Rectangle<float> box)
{
    g.setColour(hdr::box);
    g.fillRoundedRectangle(box, nk(8));
    g.setColour(hdr::boxEdge);
    // The stroke is centred on the box's edge, so half its thickness falls outside the rectangle.
    g.drawRoundedRectangle(box, nk(8), nk(2));
}

// An open chevron through (cx + dx, cy - 7k), (cx - dx, cy), (cx + dx, cy + 7k):
// dx > 0 points left, dx < 0 points right.
void drawChevron(juce::Graphics& g, juce::Rectangle<float> button, float dx, juce::Colour colour)
{
    const auto c = button.getCentre();
    juce::Path chevron;
    chevron.startNewSubPath(c.x + dx, c.y - nk(7));
    chevron.lineTo(c.x - dx, c.y);
    chevron.lineTo(c.x + dx, c.y + nk(7));
    g.setColour(colour);
    g.strokePath(chevron,
                 juce::PathStrokeType(nk(3.2f), juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
} // namespace

// The wordmark is null if the image data cannot be parsed, which is why paint tests it.
FamilyHeader::FamilyHeader(OrvlAudioProcessor& p)
    : proc(p),
      wordmark(juce::Drawable::createFromImageData(BinaryData::veltrane_wordmark_svg,
                                                   BinaryData::veltrane_wordmark_svgSize))
{
}

FamilyHeader::~FamilyHeader() = default;

void FamilyHeader::resized()
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());

    menuIcon = { nk(24), nk(30), nk(23), nk(20) };
    const float bw = 0.35f * w;
    // The full width of the name box, both arrow buttons and the gaps between them. The group is
    // centred as a whole, so the name box itself sits left of the middle.
    const float t = bw + nk(7) + nk(40) + nk(7) + nk(40);
    const float x0 = (w - t) * 0.5f;
    const float y0 = (h - nk(47)) * 0.5f;
    nameBox = { x0, y0, bw, nk(47) };
    prevBtn = { (bw + x0) + nk(7), y0, nk(40), nk(47) };
    nextBtn = { prevBtn.getX() + nk(40) + nk(7), y0, nk(40), nk(47) };
}

// The menu answers well outside its drawn bars.
juce::Rectangle<float> FamilyHeader::menuZone() const noexcept
{
    // Moving the origin back by nk(20) and growing the size by nk(40) leaves the same margin on
    // every side.
    return { menuIcon.getX() - nk(20), menuIcon.getY() - nk(20), juce::jmax(0.0f, menuIcon.getWidth() + nk(40)),
             juce::jmax(0.0f, menuIcon.getHeight() + nk(40)) };
}

// Returns 1 for the menu, 2 for the preset name, 3 for previous, 4 for next and 0 for none.
// mouseDown and paint use the same numbers, so a change here must be made there too. The menu is
// tested first and wins any overlap.
int FamilyHeader::zoneAt(juce::Point<float> p) const noexcept
{
    if (menuZone().contains(p))
        return 1;
    if (nameBox.contains(p))
        return 2;
    if (prevBtn.contains(p))
        return 3;
    if (nextBtn.contains(p))
        return 4;
    return 0;
}

void FamilyHeader::mouseMove(const juce::MouseEvent& e)
{
    const int zone = zoneAt(e.position);
    // Mouse moves arrive in quick succession; only a change of zone alters the picture.
    if (zone != hover)
    {
        hover = zone;
        repaint();
    }
}

void FamilyHeader::mouseExit(const juce::MouseEvent&)
{
    // Without this the last zone would stay highlighted after the pointer has left.
    if (hover != 0)
    {
        hover = 0;
        repaint();
    }
}

void FamilyHeader::mouseDown(const juce::MouseEvent& e)
{
    switch (zoneAt(e.position))
    {
        case 1:
            showMainMenu();
            break;
        case 2:
            if (onPresets)
                onPresets();
            break;
        case 3:
            proc.presetManager.step(-1);
            // The step may have changed the name, which is redrawn at once instead of at the
            // editor's next tick.
            repaint();
            break;
        case 4:
            proc.presetManager.step(+1);
            repaint();
            break;
        default:
            break;
    }
}

juce::PopupMenu FamilyHeader::buildMainMenu() const
{
    auto& presets = proc.presetManager;
    juce::PopupMenu menu;
    menu.addItem(savePreset, "Save Preset...");
    // Greyed out while a factory preset is current.
    menu.addItem(deletePreset, "Delete Preset", ! presets.isFactory(presets.currentName()));
    menu.addSeparator();
    menu.addItem(resetToDefault, "Reset to Default");
    menu.addItem(openPresetsFolder, "Open Presets Folder");
    menu.addSeparator();
    // Disabled, so the version line can be read but not chosen.
    menu.addItem(versionLine, juce::String(JucePlugin_Name) + " " + JucePlugin_VersionString, false);
    return menu;
}

void FamilyHeader::showMainMenu()
{
    // The menu is placed against the whole answering zone, converted to screen coordinates as the
    // popup options require.
    const auto zone = menuZone();
    const juce::Rectangle<int> area { juce::roundToInt(zone.getX()), juce::roundToInt(zone.getY()),
                                      juce::roundToInt(zone.getWidth()), juce::roundToInt(zone.getHeight()) };
    // The result may arrive after the editor, and with it this header, has gone.
    buildMainMenu().showMenuAsync(juce::PopupMenu::Options().withTargetScreenArea(localAreaToGlobal(area)),
                                  [safe = juce::Component::SafePointer<FamilyHeader>(this)](int id)
                                  {
                                      if (safe != nullptr)
                                          safe->handleMenuResult(id);
                                  });
}

void FamilyHeader::handleMenuResult(int id)
{
    auto& presets = proc.presetManager;
    switch (id)
    {
        case savePreset:
            if (onSave)
                onSave();
            break;
        case deletePreset:
            // The name current now, which may differ from the one the menu was built for.
            presets.remove(presets.currentName());
            // Loads another preset straight after the removal, so the deleted one does not stay in
            // use.
            presets.load("Default");
            break;
        case resetToDefault:
            presets.load("Default");
            break;
        case openPresetsFolder:
        {
            const auto folder = PresetManager::presetsFolder();
            // Creates the folder if it does not exist yet, so there is something to reveal before
            // any preset has been saved.
            folder.createDirectory();
            if (revealFolder)
                revealFolder(folder);
            break;
        }
        // A menu dismissed without a choice reports 0 and ends up here.
        default:
            break;
    }
    repaint();
}

void FamilyHeader::paint(juce::Graphics& g)
{
    g.fillAll(hdr::bar);

    g.setColour(hover == 1 ? hdr::hover : hdr::ink);
    // The bars sit at the top, middle and bottom of the icon. Taking off half their height centres
    // each on its line, so the outer two reach slightly past the icon.
    for (const float t : { 0.0f, 0.5f, 1.0f })
        g.fillRoundedRectangle(menuIcon.getX(), menuIcon.getY() + menuIcon.getHeight() * t - nk(1.5f),
                               menuIcon.getWidth(), nk(3), 1.0f);

    if (wordmark != nullptr)
        wordmark->drawWithin(g, { nk(80), nk(20), nk(245), nk(37.2f) }, juce::RectanglePlacement::centred, 1.0f);

    drawBox(g, nameBox);
    g.setColour(hover == 2 ? hdr::hover : hdr::white);
    g.setFont(hdrlen::uiFont(nk(30)));
    // The final true shortens a name too long for the box with an ellipsis.
    g.drawText(proc.presetManager.currentName(), nameBox, juce::Justification::centred, true);

    drawBox(g, prevBtn);
    drawChevron(g, prevBtn, nk(3.5f), hover == 3 ? hdr::hover : hdr::white);
    drawBox(g, nextBtn);
    drawChevron(g, nextBtn, -nk(3.5f), hover == 4 ? hdr::hover : hdr::white);
}
