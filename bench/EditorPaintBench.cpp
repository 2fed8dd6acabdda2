#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/PluginEditor.h"
#include "host/Instance.h"
#include "plugin/PluginProcessor.h"

// What painting the editor costs with the framework's software renderer, as a
// window's peer paints it: the whole face, and what each 33 ms tick repaints, the
// meter's area, where the panel beneath is painted too because the meter is not opaque.
namespace
{
struct OpenFace
{
    host::Instance instance { 2, 0 };
    OrvlAudioProcessorEditor* editor = nullptr;

    explicit OpenFace(float scale)
    {
        instance.prepare(48000.0, 512);
        dynamic_cast<OrvlAudioProcessor&>(instance.processor()).editorScale.store(scale);
        instance.openView();
        editor = dynamic_cast<OrvlAudioProcessorEditor*>(instance.view());
        // A needle off its rest, as while audio plays.
        editor->vu.needleDeg = 5.0f;
    }
};

void paintFace(benchmark::State& state, float scale, bool onlyTheMeter)
{
    OpenFace face(scale);
    auto& editor = *face.editor;
    juce::Image window(juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true, juce::SoftwareImageType());
    const auto meterArea = editor.getLocalArea(&editor.vu, editor.vu.getLocalBounds().toFloat()).getSmallestIntegerContainer();
    for (auto _ : state)
    {
        juce::Graphics g(window);
        if (onlyTheMeter)
            g.reduceClipRegion(meterArea);
        editor.paintEntireComponent(g, true);
        benchmark::DoNotOptimize(window.getPixelAt(0, 0));
    }
    state.counters["width"] = editor.getWidth();
    state.counters["pixels"] = onlyTheMeter ? meterArea.getWidth() * meterArea.getHeight()
                                            : editor.getWidth() * editor.getHeight();
}

void tickRepaint(benchmark::State& state)
{
    paintFace(state, static_cast<float>(state.range(0)) / 100.0f, true);
}

void fullPaint(benchmark::State& state)
{
    paintFace(state, static_cast<float>(state.range(0)) / 100.0f, false);
}

// The argument is the scale in percent of the 1975-wide design.
BENCHMARK(tickRepaint)->Arg(100)->Arg(55)->Unit(benchmark::kMillisecond);
BENCHMARK(fullPaint)->Arg(100)->Arg(55)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
