#include <gtest/gtest.h>

#include <optional>

#include <chrono>
#include <thread>
#include <vector>

#include "editor/PluginEditor.h"
#include "host/editor/MessageLoop.h"
#include "host/live/LiveSession.h"
#include "plugin/PluginProcessor.h"

// A live session in a real window: what closing it does, and in which order, and
// how the window follows the editor's limits.
namespace
{
using Log = std::vector<juce::String>;

struct LoggedProcessor : OrvlAudioProcessor
{
    explicit LoggedProcessor(Log& l) : log(l) {}
    ~LoggedProcessor() override { log.push_back("processor"); }
    Log& log;
};

// The editor's timer is a private base; a C-style cast is the one cast that reaches it.
bool timerRunning(OrvlAudioProcessorEditor& editor)
{
    return ((juce::Timer&) editor).isTimerRunning();
}

// Notes each watched component's deletion with what still stood at that moment.
struct DeletionWatch : juce::ComponentListener
{
    Log& log;
    OrvlAudioProcessorEditor& editor;
    std::vector<juce::String> problems;

    DeletionWatch(Log& l, OrvlAudioProcessorEditor& e) : log(l), editor(e) {}

    void watch(juce::Component& c) { c.addComponentListener(this); }

    void componentBeingDeleted(juce::Component& c) override
    {
        c.removeComponentListener(this);
        if (&c == &editor)
        {
            log.push_back("editor");
            return;
        }
        const auto name = c.getName().isNotEmpty() ? c.getName() : juce::String("a control");
        log.push_back(name);
        if (name == "window" || name == "panel" || name == "header")
            return;
        if (timerRunning(editor))
            problems.push_back(name + " went while the editor's timer still ran");
        if (c.getParentComponent() != &editor.panel)
            problems.push_back(name + " went after leaving the panel");
    }
};

struct Session : testing::Test
{
    Log log;
    std::unique_ptr<host::Instance> instance;
    juce::AudioBuffer<float> silence { 2, 0 };

    Session()
    {
        instance = std::make_unique<host::Instance>(2, 0, [this] { return new LoggedProcessor(log); });
        instance->prepare(48000.0, 512);
    }
};

TEST_F(Session, ClosingStopsTheTimerFirstDeletesControlsOnThePanelAndKeepsTheProcessor)
{
    std::optional<host::LiveSession> session; // ended before the instance goes
    session.emplace(*instance, silence, false, 512);
    ASSERT_TRUE(session->isOpen());
    host::runMessageLoopFor(100);
    auto& editor = dynamic_cast<OrvlAudioProcessorEditor&>(session->editor());
    ASSERT_TRUE(timerRunning(editor));

    DeletionWatch watch(log, editor);
    session->window().setName("window");
    watch.watch(session->window());
    watch.watch(editor);
    editor.panel.setName("panel");
    editor.header.setName("header");
    watch.watch(editor.panel);
    watch.watch(editor.header);
    for (auto* control : editor.panel.getChildren())
        watch.watch(*control);

    session->close();
    EXPECT_FALSE(session->isOpen());
    for (const auto& problem : watch.problems)
        ADD_FAILURE() << problem;

    // The window goes first, then the face from its controls up; the processor lives on.
    const juce::StringArray order(log.data(), static_cast<int>(log.size()));
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(order[0], "window");
    EXPECT_EQ(order.joinIntoString(" ").fromFirstOccurrenceOf("a control header", true, false), "a control header panel editor");
    EXPECT_FALSE(order.contains("processor"));
    EXPECT_EQ(instance->processor().getActiveEditor(), nullptr);

    // The audio thread has stopped with the session->
    const auto blocks = session->playback().blocksPlayed();
    EXPECT_GT(blocks, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(session->playback().blocksPlayed(), blocks);

    session.reset();
    instance.reset();
    EXPECT_EQ(log.back(), "processor");
}

TEST_F(Session, TheWindowKeepsTheEditorsLimitsAndAResizeStoresTheScale)
{
    auto& proc = dynamic_cast<OrvlAudioProcessor&>(instance->processor());
    host::LiveSession session(*instance, silence, false, 512);
    auto& window = session.window();
    auto& editor = session.editor();
    EXPECT_EQ(window.getContentComponent(), &editor);
    EXPECT_EQ(editor.getWidth(), 1086);
    EXPECT_EQ(editor.getHeight(), 348);

    struct Drag
    {
        int askedWidth;
        int width, height; // what the editor's limits make of it
    };
    // Aspect 1975 / 633, width 493 to 1975, height 158 to 633.
    for (const auto& d : { Drag { 1500, 1500, 481 }, Drag { 3000, 1975, 633 }, Drag { 200, 493, 158 } })
    {
        auto* limits = window.getConstrainer();
        ASSERT_NE(limits, nullptr);
        // As the window's frame does when the user drags its right edge.
        limits->setBoundsForComponent(&window, window.getBounds().withWidth(d.askedWidth), false, false, false, true);
        host::dispatchPendingMessages();
        EXPECT_EQ(editor.getWidth(), d.width) << d.askedWidth;
        EXPECT_EQ(editor.getHeight(), d.height) << d.askedWidth;
        EXPECT_EQ(window.getWidth(), d.width + window.getContentComponentBorder().getLeftAndRight());
        EXPECT_EQ(proc.editorScale.load(), static_cast<float>(d.width) / 1975.0f);
    }
}

TEST_F(Session, TheNextSessionOpensAtTheStoredSize)
{
    {
        host::LiveSession first(*instance, silence, false, 512);
        first.editor().setSize(1500, 481);
    }
    host::LiveSession second(*instance, silence, false, 512);
    EXPECT_EQ(second.editor().getWidth(), 1500);
    EXPECT_EQ(second.editor().getHeight(), 481);
    EXPECT_EQ(second.window().getWidth(), 1500);
}
} // namespace
