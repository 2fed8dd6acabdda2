#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class OrvlAudioProcessor;

// The dark bar across the top: menu icon, wordmark, preset name box, previous and
// next buttons. It owns the main menu and what its items do.
class FamilyHeader : public juce::Component
{
public:
    // Main menu item ids.
    enum MenuItem
    {
        savePreset = 1,
        deletePreset,
        resetToDefault,
        openPresetsFolder,
        versionLine
    };

    explicit FamilyHeader(OrvlAudioProcessor& p);
    ~FamilyHeader() override;

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    // The main menu as it stands now: "Delete Preset" is enabled for a user preset only.
    juce::PopupMenu buildMainMenu() const;

    std::function<void()> onSave;    // "Save Preset...": the editor opens the name dialog
    std::function<void()> onPresets; // a click on the name box: the editor toggles the browser
    OrvlAudioProcessor& proc;
    std::unique_ptr<juce::Drawable> wordmark;
    juce::Rectangle<float> menuIcon;
    juce::Rectangle<float> nameBox;
    juce::Rectangle<float> prevBtn;
    juce::Rectangle<float> nextBtn;
    int hover = 0; // 0 none, 1 menu, 2 name box, 3 previous, 4 next

    // Shows a folder in the system's file browser. Tests and the stand-in host
    // replace it: on Linux the framework's reveal starts xdg-open.
    std::function<void(const juce::File&)> revealFolder = [](const juce::File& f) { f.revealToUser(); };

private:
    friend struct FamilyHeaderAccess; // lets tests deliver menu results without a display

    juce::Rectangle<float> menuZone() const noexcept;
    int zoneAt(juce::Point<float> p) const noexcept;
    void showMainMenu();
    void handleMenuResult(int id);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FamilyHeader)
};
