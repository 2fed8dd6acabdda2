/*
 * Builds the plug-in's editor: a header above a panel of controls, laid out in design units of
 * 1975 x 633 and scaled by the window's width. The constructor ties the controls to their
 * parameters, connects the callbacks and then sets the size, which makes resized store the scale
 * in the processor, where the next editor finds it. From then on a timer polls the processor for
 * levels, meter mode, bypass and preset name. The preset panel and the name dialog are children of
 * the panel, so they scale with it.
 */
#include "editor/PluginEditor.h"

#include <BinaryData.h>

#include <cmath>

#include "editor/look/KnobArt.h"
#include "plugin/ParameterIds.h"
#include "plugin/PluginProcessor.h"

namespace
{
constexpr float designWidth = 1975.0f;
constexpr float designHeight = 633.0f;

// The id must name a parameter in the processor's tree; the assertion tests this in debug builds
// only.
juce::RangedAudioParameter& parameterOf(OrvlAudioProcessor& p, const char* id)
{
    auto* param = p.apvts.getParameter(id);
    jassert(param != nullptr);
    return *param;
}

// The plate named by ORVL_PLATE, or an invalid image when the variable names no
// absolute path to a file that decodes to one.
juce::Image plateFromEnvironment()
{
    const auto path = juce::SystemStats::getEnvironmentVariable("ORVL_PLATE", {});
    // juce::File expects an absolute path, so a relative one is turned away before a File is made
    // from it.
    if (path.isEmpty() || ! juce::File::isAbsolutePath(path))
        return {};
    return juce::ImageFileFormat::loadFrom(juce::File(path));
}

// The bounds are a square of side 2 * half: 735, 400 with 145 gives 590, 255 and a side of 290.
void placeCircle(juce::Component& c, int centreX, int centreY, int half)
{
    c.setBounds(centreX - half, centreY - half, 2 * half, 2 * half);
}
} // namespace

OrvlAudioProcessorEditor::OrvlAudioProcessorEditor(OrvlAudioProcessor& p)
    : juce::AudioProcessorEditor(p), proc(p), header(p),
      presetPanel(&p.presetManager, [this] { repaintHeader(); }, [this] { forwardSaveAs(); })
#if JUCE_WINDOWS
      ,
      pointerBridge(*this)
#endif
{
    // The embedded plate is the default. One from the environment replaces it only after it has
    // decoded, so a bad path leaves the embedded plate in place.
    panel.plate = juce::ImageCache::getFromMemory(BinaryData::plate_png, BinaryData::plate_pngSize);
    if (const auto plate = plateFromEnvironment(); plate.isValid())
        panel.plate = plate;

    using Labels = std::vector<PanelKnob::ScaleLabel>;
    // Knobs with these empty end labels get their words from the panel's printed legend instead,
    // such as "fast" and "slow" or "dry" and "wet".
    const Labels noText { { 0.0f, {} }, { 1.0f, {} } };
    namespace ids = orvel::ids;
    // The labels are unevenly spaced: 0 to +10 takes 0.20 of the scale, +10 to +20 only 0.13.
    // Their places therefore cannot be worked out from the two ends.
    gainKnob = std::make_unique<PanelKnob>(
        parameterOf(p, ids::gain), 56.0f,
        Labels { { 0.0f, "off" }, { 0.22f, "-10" }, { 0.33f, "0" }, { 0.53f, "+10" }, { 0.66f, "+20" }, { 0.93f, "+30" } });
    ratioKnob = std::make_unique<PanelKnob>(parameterOf(p, ids::ratio), 56.0f,
                                            Labels { { 0.0f, "2:1" }, { 1.0f, "10:1" } });
    // The places match the gain scale, but here the numbers fall as the position rises.
    thresholdKnob = std::make_unique<PanelKnob>(
        parameterOf(p, ids::threshold), 56.0f,
        Labels { { 0.0f, "off" }, { 0.22f, "0" }, { 0.33f, "-10" }, { 0.53f, "-20" }, { 0.66f, "-30" }, { 0.93f, "-40" } });
    attackKnob = std::make_unique<PanelKnob>(parameterOf(p, ids::attack), 56.0f, noText);
    releaseKnob = std::make_unique<PanelKnob>(parameterOf(p, ids::release), 56.0f, noText);
    parallelKnob = std::make_unique<PanelKnob>(parameterOf(p, ids::parallel), 40.0f, noText);

    meterSwitch = std::make_unique<RotarySwitch>(parameterOf(p, ids::meter), 3, 40.0f);
    arModeSwitch = std::make_unique<RotarySwitch>(parameterOf(p, ids::armode), 3, 40.0f);

    lowCutLever = std::make_unique<ToggleLever>(parameterOf(p, ids::lowcut), false);
    bypassLamp = std::make_unique<PowerLamp>(parameterOf(p, ids::bypass));
    sidechainLever = std::make_unique<ToggleLever>(parameterOf(p, ids::sidechain), true);

    // The element type is spelled out because pointers to different control classes give no common
    // type to deduce.
    for (auto* c : std::initializer_list<juce::Component*> { gainKnob.get(), ratioKnob.get(), thresholdKnob.get(),
                                                             attackKnob.get(), releaseKnob.get(), parallelKnob.get(),
                                                             meterSwitch.get(), arModeSwitch.get(), lowCutLever.get(),
                                                             bypassLamp.get(), sidechainLever.get(), &vu })
        panel.addAndMakeVisible(c);

    panel.setSize(1975, 560);
    // addChildComponent leaves both hidden until they are asked for. They are added after the
    // controls so that they lie above them, with the dialog above the preset panel.
    panel.addChildComponent(presetPanel);
    panel.addChildComponent(nameDialog);
    nameDialog.setBounds(0, 0, 1975, 560);

    panel.onClick = [this] { closePresetPanel(); };
    header.onPresets = [this] { togglePresetPanel(); };
    nameDialog.onSave = [this](juce::String name) { savePresetAs(std::move(name)); };
    header.onSave = [this] { openNameDialog(); };

    addAndMakeVisible(header);
    addAndMakeVisible(panel);

    placeCircle(*gainKnob, 445, 140, 145);
    placeCircle(*ratioKnob, 735, 140, 145);
    placeCircle(*thresholdKnob, 1025, 140, 145);
    placeCircle(*attackKnob, 445, 400, 145);
    placeCircle(*releaseKnob, 735, 400, 145);
    placeCircle(*parallelKnob, 1315, 400, 110);
    placeCircle(*meterSwitch, 1315, 140, 55);
    placeCircle(*arModeSwitch, 1020, 400, 55);
    placeCircle(*lowCutLever, 165, 430, 50);
    placeCircle(*bypassLamp, 1580, 390, 60);
    placeCircle(*sidechainLever, 1840, 472, 40);
    vu.setBounds(1478, 40, 420, 232);

    constrainer.setFixedAspectRatio(1975.0 / 633.0);
    // The limits are the design size and about a quarter of it, in step with the 0.25 to 1 range
    // that the stored scale is held to below.
    constrainer.setSizeLimits(493, 158, 1975, 633);
    setConstrainer(&constrainer);
    setResizable(true, true);

    // A stored scale that is not a number fails the comparison and takes the default too.
    auto s = proc.editorScale.load();
    if (! (s > 0.01f))
        s = 0.55f;
    s = juce::jlimit(0.25f, 1.0f, s);
    // A scale of 0.55 gives 1086 x 348. This call runs resized, which stores 1086 / 1975, about
    // 0.5499, so the processor holds the scale of the rounded width.
    setSize(juce::roundToInt(designWidth * s), juce::roundToInt(designHeight * s));

    if (juce::SystemStats::getEnvironmentVariable("ORVL_OPEN_PRESETS", {}) == "1" && header.onPresets)
        header.onPresets();

    // About 30 ticks a second. The needle's speed depends on this interval, since timerCallback
    // moves it by a fixed share per tick.
    startTimer(33);
}

OrvlAudioProcessorEditor::~OrvlAudioProcessorEditor()
{
    // Stopped first, so no tick can arrive while the editor is being taken apart.
    stopTimer();
    KnobArt::releaseImages();
#if JUCE_WINDOWS
    pointerBridge.detach();
#endif
}

#if JUCE_WINDOWS
void OrvlAudioProcessorEditor::parentHierarchyChanged()
{
    pointerBridge.refresh();
}
#endif

// Nothing is drawn here because the header, 73 units high, and the panel, 560, together fill the
// 633 units of the design.
void OrvlAudioProcessorEditor::paint(juce::Graphics&) {}

void OrvlAudioProcessorEditor::resized()
{
    // Only the width sets the scale; header and panel keep their design bounds and
    // are scaled as wholes, so no child is laid out again.
    const auto s = static_cast<float>(getWidth()) / designWidth;
    header.setBounds(0, 0, 1975, 73);
    header.setTransform(juce::AffineTransform::scale(s));
    panel.setBounds(0, 73, 1975, 560);
    // The transform scales the position along with the size, so at half scale the panel starts at
    // 36.5, right where the header ends.
    panel.setTransform(juce::AffineTransform::scale(s));
    proc.editorScale.store(s);
}

void OrvlAudioProcessorEditor::timerCallback()
{
    // The raw value is a float, so it is rounded: 1.9999 must give mode 2, where a plain cast
    // would give 1.
    const auto mode = static_cast<int>(std::lroundf(proc.apvts.getRawParameterValue(orvel::ids::meter)->load()));
    if (mode != vu.mode)
    {
        vu.mode = mode;
        vu.repaint();
    }

    // Modes 0 and 2 show input and output, and any other mode shows gain reduction. The offset
    // makes an input or output level of -18 dB read as 0.
    const auto level = mode == 0   ? proc.inputLevelDb.load() + 18.0f
                       : mode == 2 ? proc.outputLevelDb.load() + 18.0f
                                   : proc.gainReductionDb.load();
    const auto angle = vuAngleForDb(level);
    const bool active = proc.apvts.getRawParameterValue(orvel::ids::bypass)->load() < 0.5f;
    // With bypass on, the needle heads for -47 degrees whatever the level is.
    const auto target = active ? angle : -47.0f;
    // Each tick covers 24 percent of the remaining way: from -47 towards 0 the needle goes to
    // -35.72, then to about -27.15. After ten ticks some 6 percent is left.
    vu.needleDeg = vu.needleDeg + (target - vu.needleDeg) * 0.24f;
    if (vu.lit != active)
        vu.lit = active;
    vu.repaint();

    // Polling also catches a name changed outside the editor, as by a state restore, and the kept
    // copy saves repainting the header when nothing changed.
    if (proc.presetManager.currentName() != lastPresetName)
    {
        lastPresetName = proc.presetManager.currentName();
        header.repaint();
    }
}

void OrvlAudioProcessorEditor::repaintHeader()
{
    header.repaint();
}

// Takes the same route as the header's own save, so both open the name dialog. The handler is
// looked up at the time of the call, because the constructor sets it after the preset panel has
// been built.
void OrvlAudioProcessorEditor::forwardSaveAs()
{
    if (header.onSave)
        header.onSave();
}

void OrvlAudioProcessorEditor::closePresetPanel()
{
    // Both rows are reset so that the panel does not reopen with an old highlight or a
    // confirmation still pending.
    presetPanel.hoverRow = -1;
    presetPanel.confirmRow = -1;
    presetPanel.setVisible(false);
}

void OrvlAudioProcessorEditor::togglePresetPanel()
{
    if (presetPanel.isVisible())
    {
        closePresetPanel();
        return;
    }

    // The name box is laid out by the header's resized; ask for it to be current.
    header.resized();
    const auto box = header.nameBox;
    presetPanel.width = box.getWidth();
    // Header and panel share their left edge and scale, so the box's x can be used as it is. The 7
    // counts from the panel's top, which is 80 units down in the editor.
    presetPanel.setTopLeftPosition(juce::roundToInt(box.getX()), 7);
    presetPanel.rebuild();
    presetPanel.setVisible(true);
    presetPanel.toFront(false);
}

void OrvlAudioProcessorEditor::savePresetAs(juce::String name)
{
    // A failed save is not reported; the header shows whatever is current.
    proc.presetManager.save(std::move(name));
    header.repaint();
}

void OrvlAudioProcessorEditor::openNameDialog()
{
    auto& presets = proc.presetManager;
    // A factory preset's name is not offered for saving, so the field starts empty; a user
    // preset's own name is filled in.
    const bool factory = presets.isFactory(presets.currentName());
    nameDialog.field.setText(factory ? juce::String() : presets.currentName(), juce::dontSendNotification);
    nameDialog.setVisible(true);
    nameDialog.toFront(true);
    // The dialog must be visible before this, since a hidden component cannot take the keyboard
    // focus. Selecting the text then lets typing replace the offered name.
    nameDialog.field.grabKeyboardFocus();
    nameDialog.field.selectAll();
}
