/*
 * Runs preset calls on the message thread against state saves and restores on a second thread for
 * one second, looking for torn or foreign preset names. The host thread alone fills the chunk list
 * until it is joined; afterwards a fresh processor restores each chunk and its name is checked
 * against those that were ever current.
 */
#include "presets/PresetTestSupport.h"

#include <atomic>
#include <thread>

namespace presets_test
{
namespace
{
// The message thread loads, saves and reads the name while a host thread keeps
// saving and restoring the state. Every chunk the host saved must hold a name
// that was current at some moment; ThreadSanitizer (ctest -L threads) checks
// the rest.
TEST(PresetThreads, HostStateRequestsAndPresetCallsKeepTheNameWhole)
{
    ASSERT_TRUE(juce::MessageManager::getInstance()->isThisTheMessageThread());
    TemporaryHome home;
    ASSERT_TRUE(PresetManager::presetsFolder().isAChildOf(home.folder()));

    OrvlAudioProcessor proc;
    auto& presets = proc.presetManager;
    const juce::StringArray takes { "Take 1", "Take 2", "Take 3" };
    // Complete before the host thread starts and just read from then on, so it needs no lock.
    juce::StringArray madeCurrent { "Default" };
    for (const auto& preset : PresetManager::factory())
        madeCurrent.add(preset.name);
    for (const auto& take : takes)
    {
        ASSERT_TRUE(presets.save(take));
        madeCurrent.add(take);
    }

    // Bounds the memory used; past this count the host thread goes on saving and restoring without
    // keeping the chunks.
    constexpr size_t maxKept = 20000;
    std::vector<juce::MemoryBlock> chunks;
    chunks.reserve(maxKept);
    std::atomic<bool> stop { false };
    std::thread host([&] {
        juce::MemoryBlock chunk;
        while (!stop.load())
        {
            proc.getStateInformation(chunk);
            // May bring back a name the message thread has already replaced. The checks therefore
            // ask for membership in madeCurrent, not for the name loaded last.
            proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
            if (chunks.size() < maxKept)
                chunks.push_back(chunk);
        }
    });

    juce::StringArray strangers;
    int rounds = 0;
    const auto end = juce::Time::getMillisecondCounter() + 1000;
    while (juce::Time::getMillisecondCounter() < end)
    {
        const auto& factory = PresetManager::factory();
        presets.load(factory[size_t(rounds) % factory.size()].name);
        // Saves one take and then loads the next: round 0 saves Take 1 and loads Take 2, round 2
        // saves Take 3 and loads Take 1.
        presets.save(takes[rounds % takes.size()]);
        presets.load(takes[(rounds + 1) % takes.size()]);
        if (!madeCurrent.contains(presets.currentName()))
            strangers.addIfNotAlreadyThere(presets.currentName());
        ++rounds;
    }
    stop = true;
    // The join must come before chunks is read, as the vector has no lock of its own.
    host.join();

    EXPECT_TRUE(strangers.isEmpty()) << strangers.joinIntoString(", ");
    ASSERT_FALSE(chunks.empty());

    OrvlAudioProcessor fresh;
    for (const auto& chunk : chunks)
    {
        const auto size = static_cast<int>(chunk.getSize());
        // A chunk that does not decode ends the test here, before its name is looked at.
        ASSERT_NE(juce::AudioProcessor::getXmlFromBinary(chunk.getData(), size), nullptr);
        fresh.setStateInformation(chunk.getData(), size);
        if (!madeCurrent.contains(fresh.presetManager.currentName()))
            strangers.addIfNotAlreadyThere(fresh.presetManager.currentName());
    }
    EXPECT_TRUE(strangers.isEmpty()) << strangers.joinIntoString(", ");
}
} // namespace
} // namespace presets_test
