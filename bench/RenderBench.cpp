#include "BenchSupport.h"

#include "host/AudioFiles.h"
#include "host/DrumLoop.h"
#include "host/Instance.h"
#include "host/Parameters.h"
#include "host/Render.h"

#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

// Every figure here is the CPU time of the whole process, all of its threads,
// user and system time together (the CPU column, and per_sample from it); the
// Time column is wall time, so its excess over CPU is time spent waiting on
// the disk. renderFile against blockMinute is the cost of the file handling.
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

// A 24-bit stereo WAV of the drum minute repeated, written once per process
// into a folder that goes with it.
juce::File drumFile(int minutes)
{
    static const juce::TemporaryFile folder;
    static std::map<int, juce::File> files;
    if (const auto found = files.find(minutes); found != files.end())
        return found->second;
    folder.getFile().createDirectory();
    const auto file = folder.getFile().getChildFile("drums-" + juce::String(minutes) + ".wav");
    std::unique_ptr<host::AudioFileSink> sink;
    host::AudioFileSink::create(file, bench::kRate, 2, 24, sink);
    for (int i = 0; i < minutes; ++i)
        sink->write(minuteOfDrums().getArrayOfReadPointers(), minuteOfDrums().getNumSamples());
    sink->finish();
    return files[minutes] = file;
}

// What orvel render does: read a file, render it, write a file to disk.
void renderFileOnce(host::Instance& instance, const juce::File& in, const juce::File& out)
{
    std::unique_ptr<host::AudioFileSource> source;
    std::unique_ptr<host::AudioFileSink> sink;
    host::AudioFileSource::open(in, source);
    host::AudioFileSink::create(out, bench::kRate, 2, 24, sink);
    host::render(instance, *source, nullptr, *sink, {});
    sink->finish();
}

// A figure of /proc/self/status in kilobytes: VmRSS now, VmHWM the peak.
long statusKilobytes(const char* field)
{
    const auto status = juce::File("/proc/self/status").loadFileAsString();
    return status.fromFirstOccurrenceOf(juce::String(field) + ":", false, false).trim().getLargeIntValue();
}

// The memory one render adds at its peak, measured in a child of this
// process that gave its free heap back first. A child starts with its
// parent's peak, so the peak is reset before the render.
double addedMegabytes(const juce::File& in, const juce::File& out)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1.0;
    const auto child = fork();
    if (child == 0)
    {
        malloc_trim(0);
        const int refs = open("/proc/self/clear_refs", O_WRONLY);
        if (refs < 0 || write(refs, "5", 1) != 1)
            _exit(1);
        close(refs);
        const long before = statusKilobytes("VmRSS");
        host::Instance instance(2, 0);
        instance.prepare(bench::kRate, bench::kBlock);
        applyCompressingSettings(instance.processor());
        renderFileOnce(instance, in, out);
        const long added = statusKilobytes("VmHWM") - before;
        _exit(write(pipeEnds[1], &added, sizeof(added)) == sizeof(added) ? 0 : 1);
    }
    long added = -1024;
    if (read(pipeEnds[0], &added, sizeof(added)) != sizeof(added))
        added = -1024;
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    waitpid(child, nullptr, 0);
    return static_cast<double>(added) / 1024.0;
}

// File to file as orvel render runs it, for a minute and for ten.
void renderFile(benchmark::State& state)
{
    const auto minutes = static_cast<int>(state.range(0));
    const auto in = drumFile(minutes);
    const auto out = in.getSiblingFile("out.wav");
    host::Instance instance(2, 0);
    instance.prepare(bench::kRate, bench::kBlock);
    applyCompressingSettings(instance.processor());
    for (auto _ : state)
        renderFileOnce(instance, in, out);
    bench::reportPerSample(state, minutes * minuteOfDrums().getNumSamples());
    state.counters["added_MB"] = addedMegabytes(in, out);
}

// The processor's block call in place over the minute, as a host calls it;
// the fresh copy of the input that each pass starts from is not timed.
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
        state.PauseTiming();
        work.makeCopyOf(minuteOfDrums(), true);
        state.ResumeTiming();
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

BENCHMARK(modelMinute)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(blockMinute)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(renderMinute)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(renderFile)->Arg(1)->Arg(10)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
} // namespace
