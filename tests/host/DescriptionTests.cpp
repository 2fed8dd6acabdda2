/*
 * Pins what the plugin tells a host about itself: names, codes, channel layouts, parameters and
 * the JSON form of it all. Hosts use such identifiers to find a plugin again in saved sessions, so
 * a failure here can mean a change that breaks existing projects.
 */
#include <gtest/gtest.h>

#include "host/Description.h"

namespace
{
TEST(HostDescription, CarriesTheIdentity)
{
    const auto d = host::describe();
    const auto& id = d.identity;
    EXPECT_EQ(id.name, "Veltrane Orvel");
    EXPECT_EQ(id.manufacturer, "Veltrane");
    EXPECT_EQ(id.description, "Veltrane Orvel optical compressor");
    EXPECT_EQ(id.packageNames, juce::StringArray({ "Veltrane Orvel optical compressor", "Veltrane Orvel" }));
    EXPECT_EQ(id.version, "0.2.5");
    // One byte for each part of the version: 0.2.5 becomes 00, 02, 05.
    EXPECT_EQ(id.versionCode, 0x000205);
    EXPECT_EQ(id.aaxCategory, 2);
    EXPECT_EQ(id.aaxCategoryName, "Dynamics");
    EXPECT_EQ(host::fourCharCode(id.manufacturerId), "Velt");
    EXPECT_EQ(host::fourCharCode(id.productId), "Orvl");
    // Only the ending is fixed, whatever prefix comes before it; the match is case-sensitive.
    EXPECT_TRUE(id.effectIdentifier.matchesWildcard("*.veltrane.orvel", false));
    EXPECT_EQ(id.effectIdentifier, id.effectIdentifier.toLowerCase());
    EXPECT_TRUE(id.canBypass);
    EXPECT_TRUE(id.multiMonoAllowed);
    EXPECT_TRUE(d.hasEditor);
    EXPECT_FALSE(d.acceptsMidi);
    EXPECT_FALSE(d.producesMidi);
}

TEST(HostDescription, RegistersMonoAndStereoWithTheFrameworksIds)
{
    const auto d = host::describe();
    // Stops here if the count is wrong, as the lines below index both entries.
    ASSERT_EQ(d.configurations.size(), 2u);
    const auto& mono = d.configurations[0];
    const auto& stereo = d.configurations[1];
    EXPECT_EQ(mono.input.channels, juce::AudioChannelSet::mono());
    EXPECT_EQ(mono.output.channels, juce::AudioChannelSet::mono());
    EXPECT_EQ(stereo.input.channels, juce::AudioChannelSet::stereo());
    EXPECT_EQ(stereo.output.channels, juce::AudioChannelSet::stereo());
    EXPECT_EQ(host::fourCharCode(mono.nativeId), "jcbb");
    EXPECT_EQ(host::fourCharCode(stereo.nativeId), "jccc");
    EXPECT_EQ(host::fourCharCode(mono.audioSuiteId), "jybb");
    EXPECT_EQ(host::fourCharCode(stereo.audioSuiteId), "jycc");
}

TEST(HostDescription, ListsElevenParametersAndNamesTheBypass)
{
    const auto d = host::describe();
    ASSERT_EQ(d.parameters.size(), 11u);
    const char* ids[] = { "gain", "ratio", "threshold", "attack", "release", "armode",
                          "meter", "sidechain", "lowcut", "parallel", "bypass" };
    // The order is checked as well as the names, since the index lookups below depend on it.
    for (size_t i = 0; i < d.parameters.size(); ++i)
        EXPECT_EQ(d.parameters[i].id, ids[i]);
    EXPECT_EQ(d.parameters[0].defaultText, "-0.0 dB");
    // Entry 5 is "armode", whose values run from 0 to 2.
    EXPECT_EQ(d.parameters[5].maximum, 2.0f);
    EXPECT_EQ(d.parameters[9].defaultText, "100 % wet");
    EXPECT_EQ(d.bypassParameterId, "bypass");
}

TEST(HostDescription, JsonRoundTripsThroughTheParser)
{
    // Text that fails to parse gives an empty value, and the lookups below would then fail instead
    // of crashing.
    const auto json = juce::JSON::parse(host::describeAsJson(host::describe()));
    EXPECT_EQ(json["name"].toString(), "Veltrane Orvel");
    EXPECT_EQ(json["configurations"].size(), 2);
    EXPECT_EQ(json["parameters"].size(), 11);
    // Entry 6 is "meter", so the array keeps the order of the description.
    EXPECT_EQ(json["parameters"][6]["defaultText"].toString(), "Comp");
    EXPECT_EQ(json["bypassParameter"].toString(), "bypass");
}
} // namespace
