/*
 * Pins the nesting limit for plug-in XML, first on the text check alone and then through a host's
 * state chunk and a preset file. A document at the bound must still restore. One far beyond it
 * must leave the processor's values and preset name as they were, even when it is read on a thread
 * with little stack.
 */
#include <gtest/gtest.h>

#include <functional>

#include "plugin/PluginProcessor.h"
#include "plugin/TextReading.h"
#include "plugin/XmlCheck.h"
#include "presets/PresetTestSupport.h"
#include "support/ChunkEnvelope.h"
#include "support/NestedXml.h"
#include "support/PlainValues.h"

namespace
{
using testsupport::chunkOf;
using testsupport::nestedXml;

bool safe(const std::string& xml)
{
    return orvel::isSafeXmlText(xml.c_str(), static_cast<int>(xml.size()));
}

TEST(DeepXml, NestingUpToTheBoundIsTakenAndDeeperIsRefused)
{
    const auto bound = static_cast<int>(orvel::kMaxXmlDepth);
    EXPECT_TRUE(safe(nestedXml("Orvl", bound)));
    EXPECT_FALSE(safe(nestedXml("Orvl", bound + 1)));
    // The root is level 1 and the loop opens depth - 2 more, so the empty element sits exactly at
    // the wanted level: for 4, i runs over 2 and 3, two a elements open, and b is the fourth
    // level.
    const auto withEmptyElementAt = [](int depth) {
        std::string xml = "<Orvl>";
        for (int i = 2; i < depth; ++i)
            xml += "<a>";
        xml += "<b/>";
        for (int i = 2; i < depth; ++i)
            xml += "</a>";
        return xml + "</Orvl>";
    };
    EXPECT_TRUE(safe(withEmptyElementAt(bound)));
    EXPECT_FALSE(safe(withEmptyElementAt(bound + 1))) << "an empty element is a level too";
    // Siblings do not add up.
    std::string wide = "<Orvl>";
    // Each sibling reaches the bound together with the root, so a count that did not drop again at
    // closing tags would pass it at the second sibling.
    for (int i = 0; i < 1000; ++i)
        wide += nestedXml("a", bound - 1);
    EXPECT_TRUE(safe(wide + "</Orvl>"));
}

TEST(DeepXml, AChunkAtTheBoundStillRestores)
{
    OrvlAudioProcessor proc;
    const auto chunk = chunkOf(nestedXml("Orvl", static_cast<int>(orvel::kMaxXmlDepth), " presetName=\"Deep\""));
    proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    EXPECT_EQ(proc.presetManager.currentName(), "Deep");
}

// Runs f on a thread with a stack as small as some hosts give their plug-in
// threads; the framework's recursive reader needed far more for these.
void onSmallStack(std::function<void()> f)
{
    struct SmallStack : juce::Thread
    {
        explicit SmallStack(std::function<void()> work) : juce::Thread("small stack", 256 * 1024), job(std::move(work)) {}
        void run() override { job(); }
        std::function<void()> job;
    } thread(std::move(f));
    // The job may hold references to the caller's locals, so the caller has to wait here until the
    // thread has ended.
    ASSERT_TRUE(thread.startThread());
    ASSERT_TRUE(thread.waitForThreadToExit(60000));
}

TEST(DeepXml, ADeeplyNestedChunkOrPresetFileIsRefusedOnASmallStack)
{
    presets_test::TemporaryHome home;
    OrvlAudioProcessor proc;
    testsupport::setPlain(proc.apvts, "ratio", 0.9f);
    proc.presetManager.load("Vocal Smooth");
    const auto before = testsupport::plainValues(proc);

    const auto deep = nestedXml("Orvl", 100000, " presetName=\"Deep\"");
    const auto chunk = chunkOf(deep);
    presets_test::writePresetFile("Deep", "<?xml version=\"1.0\"?>\n" + deep);
    onSmallStack([&] {
        proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
        proc.presetManager.load("Deep");
    });
    // Both documents carry the name Deep, so accepting either one would show here.
    EXPECT_EQ(testsupport::plainValues(proc), before);
    EXPECT_EQ(proc.presetManager.currentName(), "Vocal Smooth");
}
} // namespace
