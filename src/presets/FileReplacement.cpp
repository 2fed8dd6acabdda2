#include "FileReplacement.h"

namespace orvel
{
namespace
{
juce::File freshSibling(const juce::File& target)
{
    // Short and fixed in length, so a target name at the file system's limit
    // still has a temporary; ".part" is no extension a listing looks for.
    for (;;)
    {
        const auto name = ".orvel-" + juce::String::toHexString(juce::Random::getSystemRandom().nextInt64()) + ".part";
        const auto file = target.getSiblingFile(name);
        if (!file.exists())
            return file;
    }
}

// Passes everything on to the file and notes what went wrong. The file's own
// stream drops the result of its last buffer write, and so a short write at
// the end, so the size on disk is checked against the furthest byte as well.
class CheckedFileStream final : public juce::OutputStream
{
public:
    CheckedFileStream(const juce::File& file, FileReplacement::Outcome& result)
        : out(std::make_unique<juce::FileOutputStream>(file)), outcome(result)
    {
        if (!out->openedOk())
            outcome.failed = true;
    }

    ~CheckedFileStream() override
    {
        flush();
        out.reset();
    }

    void flush() override
    {
        out->flush(); // and to disk
        if (out->getStatus().failed())
            outcome.failed = true;
    }

    bool setPosition(juce::int64 position) override { return note(out->setPosition(position)); }
    juce::int64 getPosition() override { return out->getPosition(); }

    bool write(const void* data, size_t numBytes) override
    {
        const bool written = note(out->write(data, numBytes));
        outcome.end = std::max(outcome.end, out->getPosition());
        return written;
    }

private:
    bool note(bool succeeded)
    {
        if (!succeeded || out->getStatus().failed())
            outcome.failed = true;
        return succeeded;
    }

    std::unique_ptr<juce::FileOutputStream> out;
    FileReplacement::Outcome& outcome;
};
} // namespace

FileReplacement::FileReplacement(const juce::File& targetFile) : target(targetFile), temp(freshSibling(targetFile))
{
}

FileReplacement::~FileReplacement()
{
    temp.deleteFile();
}

std::unique_ptr<juce::OutputStream> FileReplacement::createStream()
{
    jassert(!streamCreated);
    streamCreated = true;
    return std::make_unique<CheckedFileStream>(temp, outcome);
}

bool FileReplacement::swapIn()
{
    // The framework's replace removes an empty folder in the way: a folder is
    // never the file being replaced.
    if (!streamCreated || outcome.failed || temp.getSize() != outcome.end || target.isDirectory())
        return false;
    return temp.replaceFileIn(target);
}
} // namespace orvel
