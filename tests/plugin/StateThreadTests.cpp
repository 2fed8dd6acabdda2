/*
 * Runs saves and restores of one processor on several threads and checks that no mixture of two
 * settings comes out. Two snapshots that differ in each parameter and in the name are restored
 * once in quiet surroundings to get the expected results. Whatever the threaded runs produce must
 * then equal one of these two exactly. A last test listens to the parameter callbacks during a
 * restore and checks that the preset lock is free at that moment.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "plugin/PluginProcessor.h"
#include "support/PlainValues.h"

namespace
{
using testsupport::plainValues;

// Two complete settings that differ in every parameter.
juce::MemoryBlock snapshot(float knob, int choice, bool bypass, const char* name)
{
    OrvlAudioProcessor proc;
    for (const char* id : { "gain", "ratio", "threshold", "attack", "release", "parallel" })
        proc.apvts.getParameter(id)->setValueNotifyingHost(knob);
    for (const char* id : { "armode", "meter", "sidechain", "lowcut" })
    {
        auto* p = proc.apvts.getParameter(id);
        // Choices are given as an index, while the host interface takes 0 to 1. For lowcut, whose
        // indices run from 0 to 2, index 1 becomes 0.5.
        p->setValueNotifyingHost(p->convertTo0to1(static_cast<float>(choice)));
    }
    proc.apvts.getParameter("bypass")->setValueNotifyingHost(bypass ? 1.0f : 0.0f);
    proc.apvts.state.setProperty("presetName", name, nullptr);
    juce::MemoryBlock chunk;
    proc.getStateInformation(chunk);
    return chunk;
}

// Reads a chunk through a processor of its own, so that a chunk is judged by what a restore makes
// of it and not by its bytes.
std::pair<std::vector<float>, juce::String> restored(const juce::MemoryBlock& chunk)
{
    OrvlAudioProcessor proc;
    proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    return { plainValues(proc), proc.presetManager.currentName() };
}

TEST(StateThreads, ChunksSavedWhileBlocksRunAndStatesChangeAreWhole)
{
    const juce::MemoryBlock snapshots[] = { snapshot(0.25f, 0, false, "First"), snapshot(0.75f, 1, true, "Second") };
    const auto expected = std::vector { restored(snapshots[0]), restored(snapshots[1]) };

    OrvlAudioProcessor proc;
    proc.prepareToPlay(48000.0, 256);
    std::atomic<bool> running { true };

    std::thread audio([&]
    {
        juce::AudioBuffer<float> buffer(2, 256);
        juce::MidiBuffer midi;
        juce::Random random(1);
        while (running)
        {
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    buffer.setSample(ch, i, random.nextFloat() * 2.0f - 1.0f);
            // JUCE's own wrappers and players hold this lock around a block, so the test does the
            // same: code that takes the lock waits until the block is done.
            const juce::ScopedLock lock(proc.getCallbackLock());
            proc.processBlock(buffer, midi);
        }
    });
    std::thread restorer([&]
    {
        for (int i = 0; running; ++i)
        {
            const auto& chunk = snapshots[i % 2];
            proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
        }
    });

    // Has to come before the first save. The restorer may not have run yet, and a chunk with the
    // defaults would match neither snapshot.
    proc.setStateInformation(snapshots[0].getData(), static_cast<int>(snapshots[0].getSize()));
    std::vector<juce::MemoryBlock> chunks;
    const auto end = juce::Time::getMillisecondCounter() + 1000;
    while (juce::Time::getMillisecondCounter() < end && chunks.size() < 2000)
    {
        chunks.emplace_back();
        proc.getStateInformation(chunks.back());
    }
    // Both loops end only on this flag, so it must be cleared before the joins. The assertions
    // wait until after them, because leaving the test with a joinable thread would end the
    // program.
    running = false;
    audio.join();
    restorer.join();

    // Guards against a run that saved next to nothing and would pass without having tested much.
    ASSERT_GT(chunks.size(), 10u);
    for (size_t i = 0; i < chunks.size(); ++i)
    {
        const auto got = restored(chunks[i]);
        EXPECT_TRUE(got == expected[0] || got == expected[1]) << "chunk " << i << " mixes two settings";
    }
}

// A host may restore on two of its own threads at once (a project load beside
// an undo, say); the root the restores compare against is shared with them.
TEST(StateThreads, RestoresOnTwoThreadsAtOnceLeaveOneWholeState)
{
    const juce::MemoryBlock snapshots[] = { snapshot(0.25f, 0, false, "First"), snapshot(0.75f, 1, true, "Second") };
    const auto expected = std::vector { restored(snapshots[0]), restored(snapshots[1]) };

    OrvlAudioProcessor proc;
    std::atomic<int> ready { 0 };
    auto restoreMany = [&](const juce::MemoryBlock& chunk)
    {
        // Each thread reports in and waits for the other, so the two series of restores overlap
        // instead of running one after the other.
        ++ready;
        while (ready < 2)
            std::this_thread::yield();
        for (int i = 0; i < 300; ++i)
            proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    };
    // std::cref hands over the snapshot itself, where std::thread would otherwise copy it. The
    // array outlives both joins.
    std::thread first(restoreMany, std::cref(snapshots[0]));
    std::thread second(restoreMany, std::cref(snapshots[1]));
    first.join();
    second.join();

    const auto got = std::pair { plainValues(proc), proc.presetManager.currentName() };
    EXPECT_TRUE(got == expected[0] || got == expected[1]) << "the last restore left a mix of two settings";
}
// The host's parameter callbacks may wait on its own threads, the message
// thread among them, which takes the preset store's lock on every editor
// tick: a restore must not call the host with that lock held.
class LockWatcher : public juce::AudioProcessorListener
{
public:
    explicit LockWatcher(juce::CriticalSection& watched) : lock(watched) {}

    void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override
    {
        ++calls;
        bool free = false;
        // A CriticalSection can be entered again by the thread that owns it, so trying it here
        // would succeed even with the lock held. Only another thread can tell, and the join makes
        // its answer readable.
        std::thread([&] {
            free = lock.tryEnter();
            if (free)
                lock.exit();
        }).join();
        heldDuringCalls += free ? 0 : 1;
    }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::CriticalSection& lock;
    int calls = 0;
    int heldDuringCalls = 0;
};

TEST(StateThreads, RestoresCallTheHostWithThePresetLockFree)
{
    const juce::MemoryBlock chunks[] = { snapshot(0.25f, 0, false, "First"), snapshot(0.75f, 1, true, "Second") };
    OrvlAudioProcessor proc;
    LockWatcher watcher(proc.presetManager.stateLock());
    proc.addListener(&watcher);
    for (const auto& chunk : chunks)
        proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    proc.removeListener(&watcher);
    // From the defaults the first moves 8 parameters; the second moves all 11.
    EXPECT_EQ(watcher.calls, 8 + 11);
    EXPECT_EQ(watcher.heldDuringCalls, 0);
}
} // namespace
