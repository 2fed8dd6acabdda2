#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace orvel
{
// A new version of a file, written beside it under a hidden name that no
// listing of presets or audio takes for a file of its own, and swapped in only
// once every byte is known to be on disk. Until then, and whenever anything
// fails, the old file stays as it was; the temporary is removed in every case.
class FileReplacement
{
public:
    explicit FileReplacement(const juce::File& target);
    ~FileReplacement();

    const juce::File& temporary() const noexcept { return temp; }

    // A stream onto the temporary that keeps every failure, a short write on
    // a full disk and the last flush to disk when the stream is destroyed
    // included. One stream per replacement.
    std::unique_ptr<juce::OutputStream> createStream();

    // Call once the stream is destroyed: true when all went to disk and the
    // temporary took the target's place; false, and nothing replaced, when the
    // target is a folder.
    bool swapIn();

    struct Outcome
    {
        bool failed = false;
        juce::int64 end = 0; // the furthest byte written
    };

private:
    juce::File target;
    juce::File temp;
    Outcome outcome;
    bool streamCreated = false;

    JUCE_DECLARE_NON_COPYABLE(FileReplacement)
};
} // namespace orvel
