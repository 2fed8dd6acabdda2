#pragma once

#include <memory>
#include <optional>

#include "editor/PluginEditor.h"
#include "host/Instance.h"
#include "plugin/PluginProcessor.h"

namespace testsupport
{
// A prepared stereo instance whose view is open, as a host opens it; a stored scale,
// when given, is set before the editor is built.
class OpenEditor
{
public:
    explicit OpenEditor(std::optional<float> storedScale = {});

    OrvlAudioProcessor& processor();
    OrvlAudioProcessorEditor& editor();

    // Closes the view and opens a new one, as a host does on the next opening.
    void reopen();
    void close();

private:
    std::unique_ptr<host::Instance> instance;
};
} // namespace testsupport
