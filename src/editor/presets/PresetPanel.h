#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class PresetManager;

// The drop-down list of factory and user presets under the header's name box.
class PresetPanel : public juce::Component
{
public:
    struct Row
    {
        enum class Kind
        {
            Header,
            Preset,
            SaveAs,
            Empty
        };

        Kind kind;
        juce::Rectangle<float> r; // in content coordinates: on screen its top is r.y - scroll
        juce::String text;
        bool isUser;
    };

    PresetPanel(PresetManager* pm, std::function<void()> onChanged, std::function<void()> onSaveAs);
    ~PresetPanel() override;

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;

    // Builds the rows from the preset store and sizes the list from width.
    void rebuild();

    // The editor sets width, hoverRow and confirmRow directly.
    float width = 700.0f;
    PresetManager* pm;
    std::function<void()> onChanged;
    std::function<void()> onSaveAs;
    juce::Array<Row> rows;
    float contentH = 0.0f;
    float scroll = 0.0f;
    int hoverRow = -1;
    int confirmRow = -1;
    bool hoverDelete = false;

private:
    void addRow(Row::Kind kind, const juce::String& text, bool isUser, float height, float& y);
    int rowAt(juce::Point<float> p) const noexcept;
    bool inDeleteZone(int row, float x) const noexcept;
    void paintRow(juce::Graphics& g, int index, const juce::String& current) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetPanel)
};
