/*
 * Converts between a parameter's own range and the normalised 0 to 1 that hosts use, by the
 * parameter's own conversion both ways.
 */
#include "PlainValues.h"

namespace testsupport
{
void setPlain(juce::AudioProcessorValueTreeState& state, const juce::String& id, float plain)
{
    auto* param = state.getParameter(id);
    // The id must name a parameter of this state, as the pointer is used unchecked.
    param->setValueNotifyingHost(param->convertTo0to1(plain));
}

std::vector<float> plainValues(juce::AudioProcessor& proc)
{
    std::vector<float> values;
    for (auto* p : proc.getParameters())
        values.push_back(dynamic_cast<juce::RangedAudioParameter*>(p)->convertFrom0to1(p->getValue()));
    return values;
}
} // namespace testsupport
