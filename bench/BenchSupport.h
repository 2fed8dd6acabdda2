#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "tarvo/Model.h"

namespace bench
{
constexpr double kRate = 48000.0;
constexpr int kBlock = 512;

// Runs with denormals flushed, as the processor's block call does.
class FlushDenormals
{
public:
    FlushDenormals();
    ~FlushDenormals();
    FlushDenormals(const FlushDenormals&) = delete;
    FlushDenormals& operator=(const FlushDenormals&) = delete;

private:
    unsigned int saved = 0;
};

// A model readied as the processor's prepare step does.
tarvo::Model preparedModel(const tarvo::Params& params);
tarvo::Params compressing();

// One second of programme-like stereo: two tones and noise under a slow
// envelope from -26 to -6 dBFS, so the level sweeps through the knee.
struct Programme
{
    std::vector<float> left;
    std::vector<float> right;

    Programme();
    // Copies the next block into the buffers, wrapping around.
    void next(float* l, float* r, int numSamples);

private:
    std::size_t at = 0;
};

// Reports the time per stereo sample ("per_sample") and the seconds of
// 48 kHz audio processed per second, that is, times real time ("realtime").
void reportPerSample(benchmark::State& state, int samplesPerIteration);
} // namespace bench
