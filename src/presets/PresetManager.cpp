/*
 * Applies, lists, saves and deletes presets. A name is sought in the factory table first and only
 * then as a file in the user folder. Loading sends each value through its parameter and sets the
 * current name last, so a load that fails leaves the name alone. The name is a property of the
 * state tree, touched here only under the lock, which is not held while parameters are set.
 */
#include "PresetManager.h"

#include "PresetFiles.h"
#include "plugin/ParameterIds.h"
#include "plugin/TextReading.h"

#include <utility>

namespace
{
const juce::Identifier presetNameId { "presetName" };

// Snaps and clamps through the parameter; the host hears of the change, without a gesture.
void setPlainValue(juce::AudioProcessorValueTreeState& apvts, const juce::String& id, float value)
{
    // An id without a parameter is passed over, so a file with foreign entries still loads.
    if (auto* param = apvts.getParameter(id))
        param->setValueNotifyingHost(param->convertTo0to1(value));
}

float readNumber(const juce::var& value)
{
    // A missing value property is an empty var, which converts to 0.
    return orvel::numberOrZero(static_cast<float>(static_cast<double>(value)));
}

const PresetManager::Factory* findFactory(const juce::String& name)
{
    // Case counts: "default" is not the factory preset "Default". The pointer returned stays valid
    // because the table is static.
    for (const auto& preset : PresetManager::factory())
        if (name == preset.name)
            return &preset;
    return nullptr;
}
} // namespace

PresetManager::PresetManager(juce::AudioProcessorValueTreeState& state) : apvts(state)
{
    const juce::ScopedLock guard(lock);
    // A state that already carries a name keeps it.
    if (!apvts.state.hasProperty(presetNameId))
        apvts.state.setProperty(presetNameId, "Default", nullptr);
}

juce::File PresetManager::presetsFolder()
{
    return juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
        .getChildFile("Application Support/Veltrane/Veltrane Orvel/Presets");
}

juce::String PresetManager::currentName() const
{
    const juce::ScopedLock guard(lock);
    // The fallback covers a state without the property, such as one swapped in after construction.
    return apvts.state.getProperty(presetNameId, "Default").toString();
}

void PresetManager::setCurrentName(const juce::String& name)
{
    const juce::ScopedLock guard(lock);
    apvts.state.setProperty(presetNameId, name, nullptr);
}

bool PresetManager::isFactory(const juce::String& name) const
{
    return findFactory(name) != nullptr;
}

juce::StringArray PresetManager::userNames() const
{
    auto names = orvel::presetNamesIn(presetsFolder());
    // Sorted without regard to case.
    names.sort(true);
    return names;
}

juce::StringArray PresetManager::allNames() const
{
    juce::StringArray names;
    for (const auto& preset : factory())
        names.add(preset.name);
    names.addArray(userNames());
    return names;
}

void PresetManager::step(int delta)
{
    const auto all = allNames();
    const auto n = all.size();
    if (n == 0)
        return;

    const auto i = all.indexOf(currentName());
    // An unknown current name starts at the first preset. The % operator keeps the sign, so n is
    // added before the second one: with 7 names, -1 from index 0 gives (-1 + 7) % 7 = 6, the last.
    load(all[i < 0 ? 0 : ((i + delta) % n + n) % n]);
}

void PresetManager::load(const juce::String& name)
{
    tryLoad(name);
}

bool PresetManager::tryLoad(const juce::String& name)
{
    if (const auto* preset = findFactory(name))
    {
        // Choice indices go in as floats, since setPlainValue takes the plain value of a parameter
        // and normalises it itself.
        const std::pair<const char*, float> values[] = {
            { orvel::ids::gain, preset->gain },
            { orvel::ids::ratio, preset->ratio },
            { orvel::ids::threshold, preset->threshold },
            { orvel::ids::attack, preset->attack },
            { orvel::ids::release, preset->release },
            { orvel::ids::parallel, preset->parallel },
            { orvel::ids::armode, static_cast<float>(preset->armode) },
            { orvel::ids::lowcut, static_cast<float>(preset->lowcut) },
        };
        for (const auto& [id, value] : values)
            setPlainValue(apvts, id, value);
        setCurrentName(name);
        return true;
    }

    const auto file = orvel::presetFileOf(presetsFolder(), name);
    if (file == juce::File())
        return false;

    const auto document = orvel::readDocument(file);
    // Both refusals come before the first parameter is touched.
    if (document == nullptr)
        return false;

    // Children of another type are skipped, and a parameter the file does not mention keeps its
    // present value.
    for (const auto& child : juce::ValueTree::fromXml(*document))
        if (child.hasType("PARAM"))
            setPlainValue(apvts, child["id"].toString(), readNumber(child["value"]));
    setCurrentName(name);
    return true;
}

bool PresetManager::save(juce::String name)
{
    // Without the suffix the file could never be loaded, because tryLoad would find the factory
    // record first. "Default" is saved as "Default (user)".
    if (isFactory(name))
        name << " (user)";

    const auto folder = presetsFolder();
    const auto file = orvel::presetFileOf(folder, name);
    // The name is tested first, so a refused one does not create the folder.
    if (file == juce::File() || folder.createDirectory().failed())
        return false;

    juce::ValueTree preset("ORVL_PRESET");
    // Stores plain values, not normalised ones, to match what setPlainValue expects on loading.
    // Parameters that are not ranged are left out.
    for (auto* p : apvts.processor.getParameters())
        if (auto* param = dynamic_cast<juce::RangedAudioParameter*>(p))
            preset.appendChild(juce::ValueTree("PARAM",
                                               { { "id", param->getParameterID() },
                                                 { "value", static_cast<double>(param->convertFrom0to1(param->getValue())) } }),
                               nullptr);

    const auto document = preset.createXml();
    if (document == nullptr || !orvel::writeWhole(*document, file))
        return false;

    // Reached only once the file is in place, so a failed save keeps the old name.
    setCurrentName(name);
    return true;
}

bool PresetManager::remove(const juce::String& name)
{
    if (isFactory(name))
        return false;

    const auto file = orvel::presetFileOf(presetsFolder(), name);
    // deleteFile also answers true when there was no such file. The current name is not changed,
    // and if it was the removed preset's, the next step finds no index for it and loads the first
    // preset.
    return file != juce::File() && file.deleteFile();
}
