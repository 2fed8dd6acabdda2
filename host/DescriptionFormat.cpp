/*
 * Renders a filled-in Description for output, once as aligned text for a person and once as JSON
 * for a program. Both functions only read the struct and walk its configurations and parameters in
 * stored order, so the two outputs list the same entries in the same sequence. Four-character
 * codes go through fourCharCode in both. The version code differs: the text shows it in hex
 * through hexCode, the JSON keeps it a plain integer.
 */
#include "Description.h"

namespace host
{
namespace
{
// Pads to at least six digits, so 0x10203 reads "0x010203" with two digits for each part. A longer
// code is not cut. Widening to 64 bits first keeps a code with its top bit set positive.
juce::String hexCode(juce::uint32 code)
{
    return "0x" + juce::String::toHexString(static_cast<juce::int64>(code)).paddedLeft('0', 6);
}
} // namespace

juce::String describeAsText(const Description& d)
{
    const auto& id = d.identity;
    juce::String text;
    // The conditional texts need their parentheses, because << binds more tightly than ?: and
    // would otherwise stream the bare condition.
    text << "Plug-in        " << id.name << "\n"
         << "Manufacturer   " << id.manufacturer << "\n"
         << "Description    " << id.description << "\n"
         << "Package names  " << id.packageNames.joinIntoString(", ") << "\n"
         << "Version        " << id.version << " (" << hexCode(static_cast<juce::uint32>(id.versionCode)) << ")\n"
         << "Category       " << id.aaxCategoryName << " (" << id.aaxCategory << ")\n"
         << "Codes          manufacturer '" << fourCharCode(id.manufacturerId) << "', product '"
         << fourCharCode(id.productId) << "'\n"
         << "Identifier     " << id.effectIdentifier << "\n"
         << "Bypass         " << (id.canBypass ? "allowed" : "not allowed") << ", parameter \""
         << d.bypassParameterId << "\"\n"
         << "Multi-mono     " << (id.multiMonoAllowed ? "allowed" : "not allowed") << "\n"
         << "Editor         " << (d.hasEditor ? "own editor" : "generic") << "\n"
         << "MIDI           " << (d.acceptsMidi || d.producesMidi ? "yes" : "none") << "\n"
         << "\nConfigurations\n";
    // The side-chain wording is fixed text, since Configuration has no field for it;
    // describeAsJson repeats the same constant.
    for (const auto& c : d.configurations)
        text << "  " << c.input.name << " -> " << c.output.name << ", mono side-chain   native '"
             << fourCharCode(c.nativeId) << "', AudioSuite '" << fourCharCode(c.audioSuiteId) << "'\n";

    text << "\nParameters\n";
    for (size_t i = 0; i < d.parameters.size(); ++i)
    {
        const auto& p = d.parameters[i];
        // Numbers start at 1 for the reader, while the vector index starts at 0. Padding only
        // widens a column: an id or name longer than its width is printed whole and pushes the
        // rest of its line to the right.
        text << juce::String(static_cast<int>(i + 1)).paddedLeft(' ', 4) << "  " << p.id.paddedRight(' ', 10)
             << p.name.paddedRight(' ', 24) << juce::String(p.minimum) << " to " << juce::String(p.maximum)
             << ", step " << juce::String(p.interval) << ", default " << juce::String(p.defaultValue)
             << " \"" << p.defaultText << "\"\n";
    }
    return text;
}

juce::String describeAsJson(const Description& d)
{
    const auto& id = d.identity;
    // The unique_ptr owns the object while it is being filled, so it is freed if something throws
    // before a var takes it over.
    auto root = std::make_unique<juce::DynamicObject>();
    root->setProperty("name", id.name);
    root->setProperty("manufacturer", id.manufacturer);
    root->setProperty("description", id.description);
    // A var cannot hold a StringArray directly, so each string is converted to a var of its own
    // and the result becomes a JSON array.
    root->setProperty("packageNames", juce::Array<juce::var>(id.packageNames.begin(), id.packageNames.size()));
    root->setProperty("version", id.version);
    // Stays a number here: a code the text shows as 0x010203 comes out as 66051.
    root->setProperty("versionCode", id.versionCode);
    root->setProperty("category", id.aaxCategoryName);
    root->setProperty("categoryValue", id.aaxCategory);
    root->setProperty("manufacturerId", fourCharCode(id.manufacturerId));
    root->setProperty("productId", fourCharCode(id.productId));
    root->setProperty("effectIdentifier", id.effectIdentifier);
    root->setProperty("canBypass", id.canBypass);
    root->setProperty("multiMono", id.multiMonoAllowed);
    root->setProperty("bypassParameter", d.bypassParameterId);
    root->setProperty("hasEditor", d.hasEditor);
    // One flag stands for both directions, so a reader cannot tell MIDI input from MIDI output;
    // the text has the same limit.
    root->setProperty("midi", d.acceptsMidi || d.producesMidi);

    juce::Array<juce::var> configurations;
    for (const auto& c : d.configurations)
    {
        auto entry = std::make_unique<juce::DynamicObject>();
        entry->setProperty("input", c.input.name);
        entry->setProperty("output", c.output.name);
        entry->setProperty("sidechain", "mono");
        entry->setProperty("nativeId", fourCharCode(c.nativeId));
        entry->setProperty("audioSuiteId", fourCharCode(c.audioSuiteId));
        // The var built from the raw pointer shares ownership by reference count, so the
        // unique_ptr has to let go here or the object would be deleted twice.
        configurations.add(entry.release());
    }
    // The var takes a copy of the array, so it is stored only after the loop; entries added to the
    // local array later would not reach root.
    root->setProperty("configurations", configurations);

    juce::Array<juce::var> parameters;
    for (const auto& p : d.parameters)
    {
        auto entry = std::make_unique<juce::DynamicObject>();
        entry->setProperty("id", p.id);
        entry->setProperty("name", p.name);
        entry->setProperty("min", p.minimum);
        entry->setProperty("max", p.maximum);
        entry->setProperty("step", p.interval);
        // In the parameter's own range, like min and max, not normalised to 0 to 1.
        entry->setProperty("default", p.defaultValue);
        entry->setProperty("defaultText", p.defaultText);
        parameters.add(entry.release());
    }
    root->setProperty("parameters", parameters);
    // The temporary var takes over root and frees the whole tree at the end of this statement,
    // after the string has been built.
    return juce::JSON::toString(juce::var(root.release()));
}
} // namespace host
