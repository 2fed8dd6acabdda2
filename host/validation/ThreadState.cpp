/*
 * Checks that one thread can save and restore state while another plays blocks and the message
 * thread reads the preset name. Two snapshots are taken before the threads start; StateRequests
 * then restores them by turns, compares the parameters until a first problem turns up, and keeps
 * the earliest chunks it saves. Its counters and results are plain members written on the host's
 * thread, so stateAcrossThreads reads them after the join. The kept chunks are restored last, on
 * fresh instances.
 */
#include <thread>

#include "AudioThread.h"
#include "Checks.h"
#include "ParameterValues.h"
#include "plugin/PluginProcessor.h"

namespace host::validation
{
namespace
{
struct Snapshot
{
    juce::MemoryBlock chunk;
    std::vector<float> values;
    juce::String presetName;
};

// The chunk, values and name are three separate reads, so they belong together only while no other
// thread changes the instance. The preset is loaded first because randomising must have the last
// word on the parameters.
Snapshot snapshot(Context& ctx, Instance& instance, OrvlAudioProcessor* orvl, const char* preset)
{
    if (orvl != nullptr)
        orvl->presetManager.load(preset);
    randomise(instance.processor(), ctx.random);
    return { instance.saveState(), plainValues(instance.processor()),
             orvl != nullptr ? orvl->presetManager.currentName() : juce::String() };
}

// The host's own thread for state requests: restores two states by turns,
// checks that each took, and keeps some of the chunks it saves in between.
struct StateRequests
{
    // Bounds the memory held and the number of fresh instances built after the run.
    static constexpr size_t kKept = 16;

    // The instance and both snapshots are held by reference and must outlive the thread that calls
    // run.
    StateRequests(Instance& inst, const Snapshot (&s)[2]) : instance(inst), states(s) { saved.reserve(kKept); }

    void run()
    {
        // The flag is tested between rounds, so clearing it lets a restore and its save finish.
        // Even k takes the first snapshot, odd k the second.
        for (int k = 0; running; ++k, ++restores)
        {
            const auto& state = states[k % 2];
            instance.restoreState(state.chunk.getData(), static_cast<int>(state.chunk.getSize()));
            // After the first problem the comparing stops, but restores and saves go on, so the
            // other threads still meet the same load.
            if (problem.isEmpty())
                if (const auto difference = firstDifference(instance.processor(), state.values);
                    difference.isNotEmpty())
                    problem = "right after restore " + juce::String(k + 1) + ", " + difference;
            auto chunk = instance.saveState();
            // The index stored with the chunk tells checkSaved's caller which snapshot to expect.
            if (saved.size() < kKept)
                saved.emplace_back(k % 2, std::move(chunk));
        }
    }

    Instance& instance;
    const Snapshot (&states)[2];
    std::atomic<bool> running { true };
    int restores = 0;
    juce::String problem;
    std::vector<std::pair<int, juce::MemoryBlock>> saved;
};

// A chunk saved on the host's thread restores, on a fresh instance, the state it was saved after.
juce::String checkSaved(Context& ctx, const juce::MemoryBlock& chunk, const Snapshot& expected)
{
    Instance fresh(2, 0, ctx.settings.makeProcessor);
    fresh.restoreState(chunk.getData(), static_cast<int>(chunk.getSize()));
    if (const auto difference = firstDifference(fresh.processor(), expected.values); difference.isNotEmpty())
        return difference;
    const auto* orvl = dynamic_cast<OrvlAudioProcessor*>(&fresh.processor());
    if (orvl != nullptr && orvl->presetManager.currentName() != expected.presetName)
        return "the preset name is \"" + orvl->presetManager.currentName() + "\"";
    return {};
}
} // namespace

// State requests on a thread of the host's own while blocks play and the
// message thread reads the preset name, as an editor's timer does.
Result stateAcrossThreads(Context& ctx)
{
    Result result;
    Instance instance(2, 0, ctx.settings.makeProcessor);
    instance.prepare(48000.0, 256);
    auto* orvl = dynamic_cast<OrvlAudioProcessor*>(&instance.processor());
    // Both are taken while the instance is idle and are const from then on, so the threads can
    // read them without a lock.
    const Snapshot states[2] = { snapshot(ctx, instance, orvl, "Vocal Smooth"),
                                 snapshot(ctx, instance, orvl, "Bass Glue") };

    StateRequests requests(instance, states);
    juce::String audioProblem, nameProblem;
    int reads = 0;
    {
        AudioThread audio(instance, 256, ctx.random.nextInt64());
        std::thread host([&] { requests.run(); });
        reads = whileAudioRuns(audio, ctx.milliseconds(500.0),
                               [&]
                               {
                                   if (orvl == nullptr || nameProblem.isNotEmpty())
                                       return;
                                   const auto name = orvl->presetManager.currentName();
                                   // A read may fall before, during or after a restore, so either
                                   // name is right; a mixture of the two is not.
                                   if (name != states[0].presetName && name != states[1].presetName)
                                       nameProblem = "the message thread read the preset name \"" + name + "\"";
                               });
        // The flag is cleared before the join, which would otherwise wait forever. The audio is
        // stopped after it, so the last request has ended by then.
        requests.running = false;
        host.join();
        audioProblem = audio.stop();
        result.blocks = audio.blocks();
    }

    // Since fail keeps the first reason, the order of these tests sets which problem is reported:
    // audio, no requests, restores, names, then saved chunks.
    if (audioProblem.isNotEmpty())
        result.fail("the audio thread played " + audioProblem);
    if (requests.restores == 0)
        result.fail("the host's thread made no request");
    for (const auto& problem : { requests.problem, nameProblem })
        if (problem.isNotEmpty())
            result.fail(problem);
    for (const auto& [which, chunk] : requests.saved)
        if (const auto problem = checkSaved(ctx, chunk, states[which]); problem.isNotEmpty())
            result.fail("a chunk saved on the host's thread restores as " + problem);

    result.what = "thread safety, state: " + juce::String(requests.restores) + " state restores and saves on a host thread, "
                  + juce::String(reads) + " preset-name reads on the message thread, while " + juce::String(result.blocks)
                  + " blocks played";
    return result;
}
} // namespace host::validation
