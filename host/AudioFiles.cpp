/*
 * Reads and writes WAV and AIFF files in blocks, and whole files on top of that. Reading checks
 * the file, opens a reader, and limits the length to what is really stored before samples are
 * asked for. Writing goes to a replacement file through a format writer: float samples pass
 * straight on, integer ones are gathered into chunks first. A failed write is remembered, and
 * finish() decides whether the replacement takes the target's place.
 */
#include "AudioFiles.h"

#include "AudioFormatProbe.h"
#include "WriterIntegers.h"

#include <filesystem>
#include <system_error>

namespace host
{
namespace
{
// Frames an integer writer is given at a time: its writes to the file are this long.
constexpr int kWriteChunk = 32768;
// Bytes read from an input file at a time.
constexpr int kReadChunk = 1 << 17;

// The manager owns the formats registered with it, so nothing here deletes them.
struct Formats
{
    Formats()
    {
        manager.registerFormat(new juce::WavAudioFormat(), true);
        manager.registerFormat(new juce::AiffAudioFormat(), false);
    }
    juce::AudioFormatManager manager;
};

juce::AudioFormatManager& formats()
{
    // Built on first use and shared by readers and writers; C++ makes that first construction
    // thread-safe.
    static Formats instance;
    return instance.manager;
}

// The frames that really lie in the file: its header may claim more. The
// mapped reader knows where the samples start; mapping reserves addresses,
// it reads nothing. Without one, no more frames than the file has bytes for.
juce::int64 framesInFile(const juce::File& file, const juce::AudioFormatReader& reader)
{
    const auto claimed = reader.lengthInSamples;
    if (claimed <= 0)
        return 0;
    // A format that does not recognise the file gives no mapped reader, and one that disagrees
    // about the length is passed over. If the mapping itself fails, the file counts as holding no
    // frames.
    for (auto* format : formats())
        if (const std::unique_ptr<juce::MemoryMappedAudioFormatReader> mapped(format->createMemoryMappedReader(file));
            mapped != nullptr && mapped->lengthInSamples == claimed)
            return mapped->mapEntireFile() ? mapped->getMappedSection().getEnd() : 0;
    // Stereo at 24 bits takes 2 * 24 / 8 = 6 bytes a frame, so a file of 6000 bytes is held to
    // 1000 frames. Header bytes are counted too, which makes this an upper bound. The minimum of 1
    // prevents a division by zero.
    const auto bytesPerFrame = std::max(1, static_cast<int>(reader.numChannels * reader.bitsPerSample / 8));
    return std::min(claimed, file.getSize() / bytesPerFrame);
}

// Goes from the broadest cause to the narrowest, since each test assumes the ones before it
// passed; the contents are examined last.
juce::String whyNotOpened(const juce::File& file)
{
    if (!file.exists())
        return "no such file";
    if (file.isDirectory())
        return "is a folder, not an audio file";
    // The overload with an error code reports failure by returning false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file.getFullPathName().toStdString(), error))
        return "is not a regular file";
    if (juce::FileInputStream in(file); in.failedToOpen())
        return "cannot be read: " + in.getStatus().getErrorMessage();
    return whyUnreadable(file);
}
} // namespace

AudioFileSource::AudioFileSource(std::unique_ptr<juce::AudioFormatReader> r, juce::int64 realFrames)
    : reader(std::move(r)), frames(realFrames)
{
}

// Sets result only on success; on failure the caller's pointer is left as it was.
juce::Result AudioFileSource::open(const juce::File& file, std::unique_ptr<AudioFileSource>& result)
{
    const auto name = file.getFullPathName();
    std::error_code error;
    // Checked before the file is opened, because opening something like a named pipe could block.
    if (!file.existsAsFile() || !std::filesystem::is_regular_file(name.toStdString(), error))
        return juce::Result::fail(name + ": " + whyNotOpened(file));

    // The readers take a few kilobytes from their stream at a time: buffered, the
    // file is read in large pieces.
    std::unique_ptr<juce::InputStream> stream(file.createInputStream());
    // Stays null both when the stream could not be opened and when no format accepts it;
    // whyNotOpened() then tells the two apart.
    std::unique_ptr<juce::AudioFormatReader> reader;
    if (stream != nullptr)
        reader.reset(formats().createReaderFor(
            std::make_unique<juce::BufferedInputStream>(stream.release(), kReadChunk, true)));
    if (reader == nullptr)
        return juce::Result::fail(name + ": " + whyNotOpened(file));
    // The framework opens 64-bit samples, but reads them as silence.
    if (reader->bitsPerSample < 8 || reader->bitsPerSample > 32)
        return juce::Result::fail(name + ": " + whyUnreadable(file));
    if (reader->numChannels < 1 || reader->numChannels > 2)
        return juce::Result::fail(name + ": has " + juce::String(reader->numChannels)
                                  + " channels; only mono and stereo are supported");
    // Written as a negated range so that a NaN rate, for which every comparison is false, is
    // refused as well.
    if (!(reader->sampleRate >= 1.0 && reader->sampleRate <= 10'000'000.0))
        return juce::Result::fail(name + ": damaged: its header gives a sample rate of "
                                  + juce::String(reader->sampleRate) + " Hz");

    // Must be worked out before the reader is moved into the source on the next line.
    const auto frames = framesInFile(file, *reader);
    result.reset(new AudioFileSource(std::move(reader), frames));
    return juce::Result::ok();
}

bool AudioFileSource::read(float* const* channels, juce::int64 pos, int n)
{
    // With 1000 frames, pos 900 and n 256, 100 frames are read and the other 156 cleared. From the
    // end onwards nothing is read, and the call succeeds with silence.
    const auto available = static_cast<int>(juce::jlimit<juce::int64>(0, n, frames - pos));
    const bool ok = available == 0 || reader->read(channels, numChannels(), pos, available);
    for (int ch = 0; ch < numChannels(); ++ch)
        juce::FloatVectorOperations::clear(channels[ch] + available, n - available);
    return ok;
}

AudioFileSink::AudioFileSink(const juce::File& file) : target(file), replacement(file)
{
}

juce::Result AudioFileSink::create(const juce::File& file, double sampleRate, int numChannels, int bitsPerSample,
                                   std::unique_ptr<AudioFileSink>& result)
{
    const auto name = file.getFullPathName();
    auto* format = formats().findFormatForFileExtension(file.getFileExtension());
    if (format == nullptr)
        return juce::Result::fail(name + ": unknown output format (use .wav or .aiff)");
    if (!format->getPossibleBitDepths().contains(bitsPerSample))
        return juce::Result::fail(name + ": the " + format->getFormatName() + " format cannot store "
                                  + juce::String(bitsPerSample) + "-bit samples (write a .wav file instead)");
    if (file.isDirectory())
        return juce::Result::fail(name + ": is a folder");

    // From here on an early return destroys the sink, and the unfinished replacement with it.
    std::unique_ptr<AudioFileSink> sink(new AudioFileSink(file));
    auto stream = sink->replacement.createStream();
    // The writer owns the stream once it exists; until then it stays ours.
    sink->writer.reset(format->createWriterFor(stream.get(), sampleRate, static_cast<unsigned>(numChannels),
                                               bitsPerSample, {}, 0));
    if (sink->writer == nullptr)
        return juce::Result::fail(name + ": the " + format->getFormatName() + " format cannot store this audio ("
                                  + juce::String(numChannels) + " ch, " + juce::String(sampleRate) + " Hz, "
                                  + juce::String(bitsPerSample) + "-bit)");
    // Given up only now that the writer exists: releasing it earlier would leak it on failure, and
    // keeping it would delete it twice.
    stream.release();
    if (!sink->writer->isFloatingPoint())
        sink->integers.resize(static_cast<size_t>(numChannels) * kWriteChunk);
    // One row per channel, and the null the writer's channel list ends in.
    sink->rows.resize(static_cast<size_t>(numChannels + 1));
    result = std::move(sink);
    return juce::Result::ok();
}

bool AudioFileSink::write(const float* const* channels, int n)
{
    const auto numChannels = static_cast<size_t>(writer->getNumChannels());
    if (writer->isFloatingPoint())
    {
        // A float writer stores the samples as they are, read through integer pointers.
        for (size_t ch = 0; ch < numChannels; ++ch)
            rows[ch] = reinterpret_cast<const int*>(channels[ch]);
        // Once a write has failed, the short circuit keeps the writer from being called again.
        failed = failed || !writer->write(rows.data(), n);
        return !failed;
    }
    for (int done = 0; done < n && !failed;)
    {
        // Takes what fits in the chunk: 40000 frames into an empty one go as 32768, written at
        // once, and 7232 left pending. A full chunk is emptied straight away, so count is at least
        // 1 and the loop advances.
        const int count = std::min(kWriteChunk - pending, n - done);
        for (size_t ch = 0; ch < numChannels; ++ch)
            toWriterIntegers(channels[ch] + done, row(ch) + pending, count);
        pending += count;
        done += count;
        if (pending == kWriteChunk)
            writePending();
    }
    return !failed;
}

int* AudioFileSink::row(size_t channel) noexcept
{
    // Channels lie one after another, a full chunk each: channel 1 starts at index 32768.
    return integers.data() + channel * kWriteChunk;
}

void AudioFileSink::writePending()
{
    // Stops one short of the end so that the closing null stays in place.
    for (size_t ch = 0; ch + 1 < rows.size(); ++ch)
        rows[ch] = row(ch);
    failed = failed || !writer->write(rows.data(), pending);
    // Reset even after a failure, so that pending stays below a full chunk.
    pending = 0;
}

// Call this once and last: it destroys the writer, which write() needs.
juce::Result AudioFileSink::finish()
{
    // The writer rewrites the header as it goes; the stream keeps every
    // failure of that and of the flush to disk after it.
    if (pending > 0)
        writePending();
    // Destroying the writer also closes its stream, which has to happen before the swap. After a
    // failure swapIn() is not called at all.
    writer.reset();
    if (failed || !replacement.swapIn())
        return juce::Result::fail(target.getFullPathName() + ": write failed (disk full, or no permission?); "
                                  + (target.existsAsFile() ? "the old file is kept" : "nothing was written"));
    return juce::Result::ok();
}

juce::Result readAudioFile(const juce::File& file, AudioFile& result)
{
    std::unique_ptr<AudioFileSource> source;
    if (const auto opened = AudioFileSource::open(file, source); opened.failed())
        return opened;
    // Stricter than the block reader, which accepts a shortened file and reports it through
    // endsEarly().
    if (source->endsEarly())
        return juce::Result::fail(file.getFullPathName() + ": ends before its header says");
    // The buffer's sizes are ints, so the cast below relies on this check.
    if (source->length() > std::numeric_limits<int>::max())
        return juce::Result::fail(file.getFullPathName() + ": too long to hold in memory");

    const auto length = static_cast<int>(source->length());
    result.samples.setSize(source->numChannels(), length);
    if (!source->read(result.samples.getArrayOfWritePointers(), 0, length))
        return juce::Result::fail(file.getFullPathName() + ": could not be read to the end");
    result.sampleRate = source->sampleRate();
    result.bitsPerSample = source->bitsPerSample();
    return juce::Result::ok();
}

juce::Result writeAudioFile(const juce::File& file, const AudioFile& audio)
{
    std::unique_ptr<AudioFileSink> sink;
    if (const auto created = AudioFileSink::create(file, audio.sampleRate, audio.samples.getNumChannels(),
                                                   audio.bitsPerSample, sink);
        created.failed())
        return created;
    // The returned flag can be ignored: the sink remembers the failure and finish() reports it.
    sink->write(audio.samples.getArrayOfReadPointers(), audio.samples.getNumSamples());
    return sink->finish();
}
} // namespace host
