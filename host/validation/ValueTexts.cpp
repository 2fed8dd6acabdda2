#include "Checks.h"
#include "ParameterValues.h"
#include "host/Instance.h"

namespace host::validation
{
namespace
{
// Parameters without steps of their own are tried at this many points.
constexpr int kContinuousPoints = 1001;
constexpr int kMostSteps = 10001;

// What a user sees, typed back into the host's value field, must come back
// as what the user saw: at every step of the parameter.
bool textsReadBack(juce::AudioProcessorParameter& param, Result& result, int& tried)
{
    const int steps = param.getNumSteps();
    const int points = steps >= 2 && steps <= kMostSteps ? steps : kContinuousPoints;
    for (int i = 0; i < points; ++i)
    {
        const float value = static_cast<float>(i) / static_cast<float>(points - 1);
        const auto text = param.getText(value, 1024);
        const auto back = param.getText(param.getValueForText(text), 1024);
        ++tried;
        if (back != text)
            return result.fail(nameOf(param) + ": its text \"" + text + "\" reads back as \"" + back + "\"");
    }
    return true;
}
} // namespace

Result valueTexts(Context& ctx)
{
    Result result;
    Instance instance(2, 0, ctx.settings.makeProcessor);
    int tried = 0;
    for (auto* param : instance.processor().getParameters())
        if (!textsReadBack(*param, result, tried))
            break;
    result.what = "value texts: each of " + juce::String(tried)
                  + " texts of the parameters' steps, typed back, reads as itself";
    return result;
}
} // namespace host::validation
