/*
 * Turns the state of an editor and its processor into lines of text. Values are read straight from
 * the objects' members, not from painted pixels. The lines keep a fixed order with the parameters
 * first, and the browser's rows follow the browser's own line only while the panel is visible.
 */
#include "EditorReport.h"

#include "editor/PluginEditor.h"
#include "plugin/PluginProcessor.h"

namespace host
{
namespace
{
// Trims in two passes: the text 100.0000 loses its zeros down to the point, then the point, and
// leaves 100. Trimming both characters in one pass would leave 1.
juce::String plainText(float value)
{
    // Knob positions step by 0.0001; choices and switches print as whole numbers.
    return juce::String(value, 4).trimCharactersAtEnd("0").trimCharactersAtEnd(".");
}

juce::String shown(const juce::Component& c)
{
    return c.isVisible() ? "shown" : "hidden";
}

// One line a row: its kind, its text, and whether it is the current preset or armed for deletion.
void addBrowserRows(const OrvlAudioProcessorEditor& editor, juce::StringArray& lines)
{
    using Kind = PresetPanel::Row::Kind;
    const auto& browser = editor.presetPanel;
    const auto current = editor.proc.presetManager.currentName();
    for (int i = 0; i < browser.rows.size(); ++i)
    {
        const auto& row = browser.rows.getReference(i);
        // isUser is looked at last, so it matters only for rows that are presets.
        const auto kind = row.kind == Kind::Header   ? "title"
                          : row.kind == Kind::SaveAs ? "action"
                          : row.kind == Kind::Empty  ? "note"
                          : row.isUser               ? "user preset"
                                                     : "factory preset";
        auto line = juce::String("browser row: ") + kind + " " + row.text;
        // The kind is tested too, so a title or note that happens to have the preset's name is not
        // marked.
        if (row.kind == Kind::Preset && row.text == current)
            line << " (current)";
        if (i == browser.confirmRow)
            line << " (armed)";
        lines.add(line);
    }
}
} // namespace

juce::StringArray describeEditor(const OrvlAudioProcessorEditor& editor)
{
    juce::StringArray lines;
    auto& proc = editor.proc;
    for (auto* p : proc.getParameters())
    {
        // getValue() is the normalised position from 0 to 1 and convertFrom0to1 maps it to the
        // parameter's range: 0.5 in a linear range of 0 to 10 prints as 5. Parameters of other
        // types are left out.
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*>(p))
            lines.add(ranged->getParameterID() + " = " + plainText(ranged->convertFrom0to1(ranged->getValue())) + " ("
                      + ranged->getCurrentValueAsText() + ")");
    }
    lines.add("preset: " + proc.presetManager.currentName());
    lines.add("window: " + juce::String(editor.getWidth()) + " x " + juce::String(editor.getHeight()));
    lines.add("scale: " + juce::String(proc.editorScale.load(), 6));
    lines.add("needle: " + juce::String(editor.vu.needleDeg, 2) + " degrees");
    lines.add(juce::String("meter face: ") + (editor.vu.lit ? "lit" : "unlit"));
    lines.add("browser: " + shown(editor.presetPanel));
    if (editor.presetPanel.isVisible())
        addBrowserRows(editor, lines);
    lines.add("dialog: " + shown(editor.nameDialog));
    const auto users = proc.presetManager.userNames();
    lines.add("user presets on disk: " + (users.isEmpty() ? juce::String("none") : users.joinIntoString(", ")));
    return lines;
}
} // namespace host
