#pragma once

#include "editor/header/FamilyHeader.h"
#include "editor/header/UiTestSupport.h"
#include "support/RepaintCounter.h"
#include "presets/PresetTestSupport.h"

// Reaches the header's menu result as the menu's callback does, without a display.
struct FamilyHeaderAccess
{
    static void deliver(FamilyHeader& header, int id) { header.handleMenuResult(id); }
};

// A header laid out in its 1975 x 73 design bounds on a processor of its own, under
// a temporary home. Reveals are recorded, never sent to the system.
class HeaderTest : public presets_test::PresetTest
{
protected:
    void SetUp() override
    {
        PresetTest::SetUp();
        header.setBounds(0, 0, 1975, 73);
        header.setVisible(true);
        header.revealFolder = [this](const juce::File& folder) { revealed.add(folder); };
    }

    void press(juce::Point<float> p) { header.mouseDown(uitest::mouseAt(header, p)); }
    void move(juce::Point<float> p) { header.mouseMove(uitest::mouseAt(header, p)); }
    void deliver(int id) { FamilyHeaderAccess::deliver(header, id); }

    // Saves the current settings as a user preset, which becomes current.
    void saveUser(const juce::String& name) { ASSERT_TRUE(presets.save(name)); }

    FamilyHeader header { proc };
    juce::Array<juce::File> revealed;
};
