#include <benchmark/benchmark.h>

#include "plugin/PluginProcessor.h"
#include "plugin/TextReading.h"
#include "support/ChunkEnvelope.h"
#include "support/NestedXml.h"

namespace
{
std::string ownChunkText()
{
    OrvlAudioProcessor proc;
    juce::MemoryBlock chunk;
    proc.getStateInformation(chunk);
    return { static_cast<const char*>(chunk.getData()) + 8, chunk.getSize() - 9 };
}

// The check that every chunk and preset file passes before the framework's
// parser sees it, on what the plug-in writes and on what a damaged project
// could hold: one element with tens of thousands of attributes, or nesting
// far deeper than any plug-in writes.
void xmlCheck(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(orvel::isSafeXmlText(text.data(), static_cast<int>(text.size())));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

BENCHMARK_CAPTURE(xmlCheck, ownChunk, ownChunkText());
BENCHMARK_CAPTURE(xmlCheck, attributes40000, testsupport::manyAttributes("Orvl", 40000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(xmlCheck, attributes430KB, testsupport::manyAttributes("Orvl", 40000).substr(0, 430000) + "/>")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(xmlCheck, nested100000, testsupport::nestedXml("Orvl", 100000))->Unit(benchmark::kMillisecond);

// A whole restore, parser and value tree included.
void restore(benchmark::State& state, const std::string& text)
{
    OrvlAudioProcessor proc;
    const auto chunk = testsupport::chunkOf(text);
    for (auto _ : state)
        proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
}

BENCHMARK_CAPTURE(restore, ownChunk, ownChunkText());
BENCHMARK_CAPTURE(restore, attributes40000, testsupport::manyAttributes("Orvl", 40000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(restore, nested100000, testsupport::nestedXml("Orvl", 100000))->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI framework;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
