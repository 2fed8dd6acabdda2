/*
 * Chooses the typeface and size factor for the panel lettering and builds fonts from them.
 * panelFont() takes both from panelFontSettings(), which reads the two environment variables once
 * and passes them through the family rule and the number conversion. Those two helpers get their
 * inputs as arguments and read no environment themselves.
 */
#include "editor/look/PanelFont.h"

namespace look
{
std::optional<juce::String> environmentValue(const juce::String& name)
{
    // The framework answers a missing variable with the default it is given: only a
    // missing one answers two different defaults with each of them.
    const auto first = juce::SystemStats::getEnvironmentVariable(name, "0");
    // A variable set to "0" answers "0" both times and counts as present; a missing one answers
    // "0", then "1".
    if (first != "0" || juce::SystemStats::getEnvironmentVariable(name, "1") != "1")
        return first;
    return std::nullopt;
}

juce::String panelFontFamily(FontRule rule, const std::optional<juce::String>& fontVariable,
                             const std::function<juce::StringArray()>& installedTypefaces)
{
    if (rule == FontRule::macOS)
        return fontVariable.value_or("Gill Sans");

    if (fontVariable.has_value() && fontVariable->isNotEmpty())
        return *fontVariable;

    // The false makes the comparison ignore case.
    if (installedTypefaces().contains("Gill Sans MT", false))
        return "Gill Sans MT";

    return juce::Font::getDefaultSansSerifFontName();
}

float panelFontFactor(const std::optional<juce::String>& scaleVariable)
{
    return static_cast<float>(scaleVariable.value_or("1.02").getDoubleValue());
}

const PanelFontSettings& panelFontSettings()
{
    static const PanelFontSettings settings {
        panelFontFamily(platform.fontRule, environmentValue("ORVL_FONT"), [] { return juce::Font::findAllTypefaceNames(); }),
        panelFontFactor(environmentValue("ORVL_FONT_SCALE"))
    };
    return settings;
}
} // namespace look

juce::Font panelFont(float size, bool bold)
{
    const auto& settings = look::panelFontSettings();
    // With the default factor 1.02, a size of 20 gives a height of 20.4.
    return juce::Font(juce::FontOptions(settings.family, size * settings.factor,
                                        bold ? juce::Font::bold : juce::Font::plain));
}
