#include "BenchSupport.h"

#include "host/DrumLoop.h"
#include "host/Instance.h"
#include "host/Parameters.h"
#include "host/Render.h"

namespace
{
constexpr double kSeconds = 60.0;

const juce::AudioBuffer<float>& minuteOfDrums()
{
    static const auto loop = host::makeDrumLoop(bench::kRate, kSeconds);
    return loop;
}

// The settings of bench::compressing(), through the parameters.
void applyCompressingSettings(juce::AudioProcessor& proc)
{
    host::setParameterById(proc, "threshold", "0.6");
    host::setParameterById(proc, "ratio", "0.7");
    host::setParameterById(proc, "armode", "2");
}

// The stand-in host's whole render path: blocks, bus views, meters, the processor.
void renderMinute(benchmark::State& state)
{
    host::Instance instance(2, 0);
    instance.prepare(bench::kRate, bench::kBlock);
    applyCompressingSettings(instance.processor());
    juce::AudioBuffer<float> output;
    for (auto _ : state)
    {
        host::render(instance, minuteOfDrums(), nullptr, output, {});
        benchmark::DoNotOptimize(output.getReadPointer(0));
    }
    bench::reportPerSample(state, minuteOfDrums().getNumSamples());
}

// The processor's block call in place over the minute, as a host calls it.
void blockMinute(benchmark::State& state)
{
    host::Instance instance(2, 0);
    instance.prepare(bench::kRate, bench::kBlock);
    applyCompressingSettings(instance.processor());
    auto& proc = instance.processor();
    juce::MidiBuffer midi;
    juce::AudioBuffer<float> work(2, minuteOfDrums().getNumSamples());
    for (auto _ : state)
    {
        work.makeCopyOf(minuteOfDrums(), true);
        for (int pos = 0; pos < work.getNumSamples(); pos += bench::kBlock)
        {
            const int n = std::min(bench::kBlock, work.getNumSamples() - pos);
            juce::AudioBuffer<float> view(work.getArrayOfWritePointers(), 2, pos, n);
            proc.processBlock(view, midi);
        }
        benchmark::DoNotOptimize(work.getReadPointer(0));
    }
    bench::reportPerSample(state, minuteOfDrums().getNumSamples());
}

// The model alone over the same minute in the same blocks: the baseline.
void modelMinute(benchmark::State& state)
{
    const bench::FlushDenormals flush;
    tarvo::Model model = bench::preparedModel(bench::compressing());
    juce::AudioBuffer<float> work(2, minuteOfDrums().getNumSamples());
    for (auto _ : state)
    {
        work.makeCopyOf(minuteOfDrums(), true);
        for (int pos = 0; pos < work.getNumSamples(); pos += bench::kBlock)
        {
            const int n = std::min(bench::kBlock, work.getNumSamples() - pos);
            model.setParams(bench::compressing(), false);
            model.process(work.getWritePointer(0, pos), work.getWritePointer(1, pos), nullptr, nullptr, n);
        }
        benchmark::DoNotOptimize(work.getReadPointer(0));
    }
    bench::reportPerSample(state, minuteOfDrums().getNumSamples());
}

BENCHMARK(modelMinute)->Unit(benchmark::kMillisecond);
BENCHMARK(blockMinute)->Unit(benchmark::kMillisecond);
BENCHMARK(renderMinute)->Unit(benchmark::kMillisecond);
} // namespace
