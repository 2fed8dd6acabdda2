/*
 * Attaches one listener to the parts of an open editor, closes the editor, then checks in what
 * order the parts announced their deletion and which still had the panel as parent. Listening must
 * start before the close. Afterwards the component pointers dangle, so the checks use only the
 * recorded names and flags.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/OpenEditor.h"

// Closing the view destroys the face in reverse order of building, the controls
// while their parent, the panel, still holds them.
namespace
{
struct Deletion
{
    juce::String name;
    bool stillOnThePanel;
};

struct DeletionLog : juce::ComponentListener
{
    const juce::Component* panel = nullptr;
    std::vector<Deletion> deletions;
    std::map<const juce::Component*, juce::String> names;

    void watch(juce::Component& c, const juce::String& name)
    {
        names[&c] = name;
        c.addComponentListener(this);
    }

    void componentBeingDeleted(juce::Component& c) override
    {
        // The parent has to be asked for now, while the component is still attached. Without the
        // null test a component that has no parent would match a panel that was never set.
        deletions.push_back({ names[&c], c.getParentComponent() == panel && panel != nullptr });
        c.removeComponentListener(this);
    }
};

TEST(EditorDestruction, MembersGoInReverseOrderAndControlsBeforeTheirPanel)
{
    testsupport::OpenEditor open;
    auto& e = open.editor();
    // Declared after the editor, so it would be destroyed first; the explicit close below ends the
    // components while their listener still exists.
    DeletionLog log;
    log.panel = &e.panel;
    const std::pair<juce::Component*, const char*> parts[] = {
        { &e.panel, "panel" },
        { &e.header, "header" },
        { &e.nameDialog, "nameDialog" },
        { &e.presetPanel, "presetPanel" },
        { e.gainKnob.get(), "gainKnob" },
        { e.ratioKnob.get(), "ratioKnob" },
        { e.thresholdKnob.get(), "thresholdKnob" },
        { e.attackKnob.get(), "attackKnob" },
        { e.releaseKnob.get(), "releaseKnob" },
        { e.parallelKnob.get(), "parallelKnob" },
        { e.meterSwitch.get(), "meterSwitch" },
        { e.arModeSwitch.get(), "arModeSwitch" },
        { e.lowCutLever.get(), "lowCutLever" },
        { e.sidechainLever.get(), "sidechainLever" },
        { e.bypassLamp.get(), "bypassLamp" },
        { &e.vu, "vu" },
    };
    for (const auto& [component, name] : parts)
        log.watch(*component, name);

    open.close();

    juce::StringArray order;
    for (const auto& d : log.deletions)
        order.add(d.name);
    EXPECT_EQ(order.joinIntoString(" "), "vu bypassLamp sidechainLever lowCutLever arModeSwitch meterSwitch "
                                         "parallelKnob releaseKnob attackKnob thresholdKnob ratioKnob gainKnob "
                                         "presetPanel nameDialog header panel");
    for (const auto& d : log.deletions)
    {
        // The panel cannot be its own parent; apart from it and the header, every part must have
        // gone while on the panel.
        if (d.name != "header" && d.name != "panel")
        {
            EXPECT_TRUE(d.stillOnThePanel) << d.name;
        }
    }
}
} // namespace
