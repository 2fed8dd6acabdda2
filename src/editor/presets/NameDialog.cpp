#include "editor/presets/NameDialog.h"

#include "editor/header/HeaderLengths.h"
#include "editor/look/Colours.h"

using hdrlen::nk;

namespace
{
// A family that is not installed (here "Helvetica Neue" on a machine without it)
// gives a font with no metrics: ascent 0, all of its height descent. The field sets
// each line's baseline at its top minus that descent, so the text would sit a whole
// ascent above its box. It measures with the face the text falls back to instead.
juce::Font fieldFont()
{
    const auto font = hdrlen::uiFont(nk(30));
    return font.getTypefacePtr() != nullptr ? font : font.findSuitableFontForText("A");
}
} // namespace

NameDialog::NameDialog() : saveButton("SAVE"), cancelButton("CANCEL")
{
    addAndMakeVisible(field);
    addAndMakeVisible(saveButton);
    addAndMakeVisible(cancelButton);

    field.setFont(fieldFont());
    field.setColour(juce::TextEditor::backgroundColourId, hdr::box);
    field.setColour(juce::TextEditor::textColourId, hdr::white);
    field.setColour(juce::TextEditor::outlineColourId, hdr::boxEdge);
    field.setColour(juce::TextEditor::focusedOutlineColourId, hdr::ink);
    field.setJustification(juce::Justification::centred);
    // Posted clicks: the dialog closes on a later turn of the message loop, not
    // inside the key handler.
    field.onReturnKey = [this] { saveButton.triggerClick(); };
    field.onEscapeKey = [this] { cancelButton.triggerClick(); };

    for (auto* button : { &saveButton, &cancelButton })
    {
        button->setColour(juce::TextButton::buttonColourId, hdr::box);
        button->setColour(juce::TextButton::textColourOffId, hdr::white);
    }
    saveButton.onClick = [this] { submit(); };
    cancelButton.onClick = [this] { dismiss(); };

    setVisible(false);
}

NameDialog::~NameDialog() = default;

void NameDialog::submit()
{
    const auto name = field.getText().trim();
    if (name.isNotEmpty() && onSave)
        onSave(name);
    setVisible(false);
}

void NameDialog::dismiss()
{
    setVisible(false);
}

void NameDialog::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());

    g.fillAll(juce::Colour(0x8C000000));

    const juce::Rectangle<float> box { (w - nk(720)) * 0.5f, (h - nk(240)) * 0.5f, nk(720), nk(240) };
    g.setColour(hdr::bar);
    g.fillRoundedRectangle(box, nk(16));
    g.setColour(hdr::boxEdge);
    g.drawRoundedRectangle(box, nk(16), nk(2));

    g.setColour(hdr::ink);
    g.setFont(hdrlen::uiFont(20.0f, juce::Font::bold));
    g.drawText("SAVE PRESET AS", juce::Rectangle<float>(box.getX(), box.getY() + nk(8), nk(720), nk(28)),
               juce::Justification::centred, false);
}

void NameDialog::resized()
{
    // Whole units: a 655 x 218 box centred, halves truncated.
    const int bx = (getWidth() - 655) / 2;
    const int by = (getHeight() - 218) / 2;
    field.setBounds(bx + 29, by + 29, 597, 55);
    cancelButton.setBounds(bx + 40, by + 106, 276, 55);
    saveButton.setBounds(bx + 338, by + 106, 277, 55);
}
