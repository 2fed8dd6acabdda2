#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "host/editor/EditorWindow.h"
#include "host/editor/KeysAndMenus.h"
#include "host/editor/MessageLoop.h"
#include "presets/PresetTestSupport.h"
#include "support/OpenEditor.h"

// An editor in a window of its own under a temporary home, driven in design units
// through its peer; the folder reveal is recorded, never sent to the system.
class WindowedEditor : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PresetManager::presetsFolder().isAChildOf(home.folder()));
        editor().header.revealFolder = [this](const juce::File& folder) { revealed.add(folder); };
        window.emplace(editor());
    }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        window.reset();
        host::dispatchPendingMessages();
    }

    OrvlAudioProcessorEditor& editor() { return open.editor(); }
    PresetManager& presets() { return open.processor().presetManager; }

    void click(float x, float y) { window->click({ x, y }); }
    void openMainMenu() { click(30, 36); }

    presets_test::TemporaryHome home;
    testsupport::OpenEditor open;
    std::optional<host::EditorWindow> window;
    juce::Array<juce::File> revealed;
};
