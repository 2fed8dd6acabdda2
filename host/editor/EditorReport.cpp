#include "EditorReport.h"

#include "editor/PluginEditor.h"
#include "plugin/PluginProcessor.h"

namespace host
{
namespace
{
juce::String plainText(float value)
{
    // Knob positions step by 0.0001; choices and switches print as whole numbers.
    return juce::String(value, 4).trimCharactersAtEnd("0").trimCharactersAtEnd(".");
}

juce::String shown(const juce::Component& c)
{
    return c.isVisible() ? "shown" : "hidden";
}
} // namespace

juce::StringArray describeEditor(const OrvlAudioProcessorEditor& editor)
{
    juce::StringArray lines;
    auto& proc = editor.proc;
    for (auto* p : proc.getParameters())
    {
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
    lines.add("dialog: " + shown(editor.nameDialog));
    return lines;
}
} // namespace host
