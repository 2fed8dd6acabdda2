#include "TextToValue.h"

#include <cmath>

namespace orvel
{
namespace
{
bool isDigit(juce::juce_wchar c)
{
    return c >= '0' && c <= '9';
}

// Orders numbers as their texts do: "-0.0" just below "0.0".
bool below(double a, double b)
{
    return a < b || (a == b && std::signbit(a) && !std::signbit(b));
}

// From text to knob position through the texts themselves, so that the
// reading is the exact inverse of what the knob shows. The texts run
// monotonically over the steps, except for a run without a number at an end.
class KnobSearch
{
public:
    KnobSearch(KnobText toText, const juce::NormalisableRange<float>& range)
        : text(toText), knobRange(range),
          steps(juce::roundToInt((range.end - range.start) / range.interval))
    {
    }

    // At or beyond an end's number, that end; otherwise the middle of the
    // steps that show the number nearest to the typed one.
    float nearest(double typed) const
    {
        int lo = 0;
        int hi = steps;
        while (lo < hi && !numberAt(lo))
            ++lo;
        while (hi > lo && !numberAt(hi))
            --hi;
        const bool rising = below(*numberAt(lo), *numberAt(hi));
        // Whether a comes before b in the order of the steps.
        const auto before = [rising](double a, double b) { return rising ? below(a, b) : below(b, a); };
        // The first step in lo..hi+1 from which on the condition holds.
        const auto firstWhere = [&](auto condition)
        {
            int first = lo;
            int last = hi + 1;
            while (first < last)
            {
                const int mid = first + (last - first) / 2;
                if (condition(*numberAt(mid)))
                    last = mid;
                else
                    first = mid + 1;
            }
            return first;
        };

        if (!before(*numberAt(lo), typed))
            return valueAt(lo);
        if (!before(typed, *numberAt(hi)))
            return valueAt(hi);
        const int past = firstWhere([&](double shown) { return !before(shown, typed); });
        const double shown = closer(*numberAt(past - 1), *numberAt(past), typed) ? *numberAt(past - 1)
                                                                                 : *numberAt(past);
        const int from = firstWhere([&](double n) { return !before(n, shown); });
        const int to = firstWhere([&](double n) { return before(shown, n); }) - 1;
        return valueAt(from + (to - from) / 2);
    }

    float valueAt(int step) const
    {
        return knobRange.snapToLegalValue(knobRange.start + knobRange.interval * static_cast<float>(step));
    }

    int lastStep() const noexcept { return steps; }

private:
    std::optional<double> numberAt(int step) const { return leadingNumber(text(valueAt(step), 0)); }

    static bool closer(double a, double b, double typed)
    {
        const double da = std::abs(a - typed);
        const double db = std::abs(b - typed);
        if (da != db)
            return da < db;
        return std::signbit(a) == std::signbit(typed) && std::signbit(b) != std::signbit(typed);
    }

    KnobText text;
    juce::NormalisableRange<float> knobRange;
    int steps;
};
} // namespace

std::optional<double> leadingNumber(const juce::String& text)
{
    const auto trimmed = text.trimStart(); // p points into it
    auto p = trimmed.getCharPointer();
    const auto start = p;
    if (*p == '+' || *p == '-')
        ++p;
    const bool digitFirst = isDigit(*p);
    while (isDigit(*p))
        ++p;
    if (*p == '.')
    {
        ++p;
        if (!digitFirst && !isDigit(*p))
            return std::nullopt;
        while (isDigit(*p))
            ++p;
    }
    else if (!digitFirst)
    {
        return std::nullopt;
    }
    if (*p == 'e' || *p == 'E')
    {
        auto exponent = p + 1;
        if (*exponent == '+' || *exponent == '-')
            ++exponent;
        if (isDigit(*exponent))
        {
            p = exponent;
            while (isDigit(*p))
                ++p;
        }
    }
    const double value = juce::String(start, p).getDoubleValue();
    // Far beyond every end, however large: the search needs finite distances.
    return std::isfinite(value) ? value : std::copysign(1.0e300, value);
}

std::optional<float> knobForText(const juce::String& text, KnobText toText, const juce::NormalisableRange<float>& range)
{
    const KnobSearch search(toText, range);
    if (const auto typed = leadingNumber(text))
        return search.nearest(*typed);
    const auto trimmed = text.trim();
    for (const int end : { 0, search.lastStep() })
        if (const auto value = search.valueAt(end); trimmed.equalsIgnoreCase(toText(value, 0)))
            return value;
    return std::nullopt;
}

std::optional<int> choiceForText(const juce::String& text, const juce::StringArray& names)
{
    const auto trimmed = text.trim();
    for (int i = 0; i < names.size(); ++i)
        if (trimmed.equalsIgnoreCase(names[i].trim()))
            return i;
    // From here on only a number alone counts.
    const auto typed = leadingNumber(trimmed);
    if (!typed || !trimmed.containsOnly("+-.0123456789eE"))
        return std::nullopt;
    for (int i = 0; i < names.size(); ++i)
        if (const auto named = leadingNumber(names[i]); named && *named == *typed)
            return i;
    if (*typed >= 0.0 && *typed < names.size() && std::floor(*typed) == *typed)
        return static_cast<int>(*typed);
    return std::nullopt;
}

std::optional<bool> switchForText(const juce::String& text, const juce::String& offText, const juce::String& onText)
{
    const auto trimmed = text.trim();
    if (trimmed.equalsIgnoreCase(offText) || trimmed == "0")
        return false;
    if (trimmed.equalsIgnoreCase(onText) || trimmed == "1")
        return true;
    return std::nullopt;
}
} // namespace orvel
