/*
 * Owns one host instance and reaches its processor and view by dynamic_cast to a reference, which
 * throws std::bad_cast if either is of another type.
 */
#include "OpenEditor.h"

namespace testsupport
{
OpenEditor::OpenEditor(std::optional<float> storedScale) : instance(std::make_unique<host::Instance>(2, 0))
{
    instance->prepare(48000.0, 512);
    if (storedScale)
        processor().editorScale.store(*storedScale);
    instance->openView();
}

OrvlAudioProcessor& OpenEditor::processor()
{
    return dynamic_cast<OrvlAudioProcessor&>(instance->processor());
}

OrvlAudioProcessorEditor& OpenEditor::editor()
{
    // Looked up on each call, as reopen() replaces the view.
    return dynamic_cast<OrvlAudioProcessorEditor&>(*instance->view());
}

void OpenEditor::reopen()
{
    instance->closeView();
    instance->openView();
}

void OpenEditor::close()
{
    instance->closeView();
}
} // namespace testsupport
