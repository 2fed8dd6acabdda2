/*
 * Streams audio through an instance: it pulls a stretch from the sources, processes it in place
 * block by block, and passes the kept part to the sink. The report gathers peaks from the
 * processor's meters after each block. With latency compensation, extra silence is fed at the end
 * and the same number of frames is dropped from the front, so timing and length match the input.
 * The overload for buffers wraps them as source and sink and runs the same loop.
 */
#include "Render.h"

#include "plugin/MeterLevel.h"

namespace host
{
namespace
{
// Blocks are read, processed and written a stretch at a time.
constexpr int kStretchFrames = 8192;

// Holds a reference, so the buffer must outlive the source.
class BufferSource final : public SampleSource
{
public:
    explicit BufferSource(const juce::AudioBuffer<float>& b) : buffer(b) {}

    int numChannels() const override { return buffer.getNumChannels(); }
    juce::int64 length() const override { return buffer.getNumSamples(); }

    bool read(float* const* channels, juce::int64 pos, int n) override
    {
        // Splits the request into real samples and silence: with length 1000, pos 900 and n 512,
        // 100 are copied and 412 cleared. Past the end it is 0, which supplies the silence that
        // flushes the latency.
        const auto available = static_cast<int>(juce::jlimit<juce::int64>(0, n, length() - pos));
        for (int ch = 0; ch < numChannels(); ++ch)
        {
            // Past the end there is no valid read position, so the pointer is not asked for.
            if (available > 0)
                juce::FloatVectorOperations::copy(channels[ch], buffer.getReadPointer(ch, static_cast<int>(pos)),
                                                  available);
            juce::FloatVectorOperations::clear(channels[ch] + available, n - available);
        }
        return true;
    }

private:
    const juce::AudioBuffer<float>& buffer;
};

class BufferSink final : public SampleSink
{
public:
    explicit BufferSink(juce::AudioBuffer<float>& b) : buffer(b) {}

    bool write(const float* const* channels, int n) override
    {
        // Appends after the frames already written. The buffer is not grown here, so it must
        // already have room for the whole output.
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            buffer.copyFrom(ch, written, channels[ch], n);
        written += n;
        return true;
    }

private:
    juce::AudioBuffer<float>& buffer;
    int written = 0;
};

// The output level of a block whose first frames are dropped: the processor's
// meter covers the whole block, so the part that is kept is measured here.
float keptLevelDb(const juce::AudioBuffer<float>& block, int numChannels, int dropped)
{
    float peak = 0.0f;
    // A wholly dropped block has no samples left to measure, and its peak stays 0.
    for (int ch = 0; ch < numChannels; ++ch)
        peak = std::max(peak, block.getMagnitude(ch, dropped, block.getNumSamples() - dropped));
    return orvel::meterDb(peak);
}

// The side-chain's channels into the bus's; a mono key feeds both of a stereo bus.
void readSidechain(SampleSource* sidechain, float* const* bus, int busChannels, juce::int64 pos, int n)
{
    if (busChannels <= 0)
        return;
    const int channels = sidechain == nullptr ? 0 : std::min(sidechain->numChannels(), busChannels);
    if (channels > 0)
        sidechain->read(bus, pos, n);
    // Fills the channels the key did not supply: a mono key read into bus[0] is copied to bus[1],
    // and without a key the bus is cleared, since the stretch still holds the previous output.
    for (int ch = channels; ch < busChannels; ++ch)
    {
        if (channels > 0)
            juce::FloatVectorOperations::copy(bus[ch], bus[channels - 1], n);
        else
            juce::FloatVectorOperations::clear(bus[ch], n);
    }
}
} // namespace

RenderReport render(Instance& instance, SampleSource& input, SampleSource* sidechain, SampleSink& output,
                    const RenderOptions& options)
{
    auto& proc = instance.processor();
    const int mainChannels = instance.mainChannels();
    const int busChannels = instance.bufferChannels();
    const int blockSize = options.blockSize;
    // A whole number of blocks, so that only the last block of the render can be short: 512 gives
    // 16 blocks or 8192 frames, 3000 gives 2 blocks or 6000, and 10000 gives one block. blockSize
    // is a divisor and must be at least 1.
    const int stretchFrames = blockSize * std::max(1, kStretchFrames / blockSize);
    const juce::int64 length = input.length();
    // Read once, before the first block, so the instance should be prepared by then; a latency
    // change during the render is not picked up.
    const int latency = proc.getLatencySamples();
    const juce::int64 skip = options.compensate ? latency : 0;
    // For 1000 input frames and a latency of 64, 1064 frames are processed, the first 64 dropped
    // and 1000 written.
    const juce::int64 total = length + skip;

    RenderReport report;
    report.latencySamples = latency;

    // Main channels come first and the side-chain's follow, the order Instance::process expects.
    juce::AudioBuffer<float> stretch(busChannels, stretchFrames);
    auto* const* channels = stretch.getArrayOfWritePointers();
    for (juce::int64 pos = 0; pos < total; pos += stretchFrames)
    {
        const auto n = static_cast<int>(std::min<juce::int64>(stretchFrames, total - pos));
        input.read(channels, pos, n);
        readSidechain(sidechain, channels + mainChannels, busChannels - mainChannels, pos, n);

        // The peaks come from the meters the processor fills with every block.
        for (int start = 0; start < n; start += blockSize)
        {
            // Refers to the stretch's memory without copying, so processing overwrites the input
            // there with the output.
            juce::AudioBuffer<float> block(channels, busChannels, start, std::min(blockSize, n - start));
            instance.process(block);
            const auto meters = instance.plugin().meters(proc);
            report.inputPeakDb = std::max(report.inputPeakDb, meters.inputLevelDb);
            // Reduction is zero or negative, so the smallest value is the deepest.
            report.largestReductionDb = std::min(report.largestReductionDb, meters.gainReductionDb);
            const auto dropped =
                static_cast<int>(juce::jlimit<juce::int64>(0, block.getNumSamples(), skip - pos - start));
            // dropped counts this block's frames inside the skipped latency. With skip 700 and
            // blocks of 512, the first block drops 512, the second 188 and the third none, so from
            // there the meter's own output level is used.
            const auto outputDb = dropped == 0 ? meters.outputLevelDb : keptLevelDb(block, mainChannels, dropped);
            report.outputPeakDb = std::max(report.outputPeakDb, outputDb);
        }

        // Frame i of the stretch is output frame pos + i - skip.
        const auto from = static_cast<int>(juce::jlimit<juce::int64>(0, n, skip - pos));
        // A stretch lying wholly within the latency has nothing to write.
        if (from < n)
        {
            // For a mono instance mainChannels - 1 is 0, so both pointers name the same channel
            // and a sink that reads two still gets valid data.
            const float* out[2] = { channels[0] + from, channels[mainChannels - 1] + from };
            if (!output.write(out, n - from))
            {
                report.written = false;
                // Ends the render without a further progress call; the report keeps the levels
                // gathered so far.
                break;
            }
        }
        // An empty std::function throws when called, hence the test. The last stretch reports
        // exactly 1, as pos + n then equals total.
        if (options.progress)
            options.progress(static_cast<double>(pos + n) / static_cast<double>(total));
    }
    return report;
}

RenderReport render(Instance& instance, const juce::AudioBuffer<float>& input,
                    const juce::AudioBuffer<float>* sidechain, juce::AudioBuffer<float>& output,
                    const RenderOptions& options)
{
    // Sized before the sink is made, because BufferSink writes into existing room.
    output.setSize(instance.mainChannels(), input.getNumSamples());
    BufferSource in(input);
    // The optional keeps the key source alive in this scope until render returns, and stays empty
    // when there is no side-chain.
    std::optional<BufferSource> key;
    if (sidechain != nullptr)
        key.emplace(*sidechain);
    BufferSink out(output);
    return render(instance, in, key ? &*key : nullptr, out, options);
}
} // namespace host
