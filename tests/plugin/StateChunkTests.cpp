/*
 * Checks what the processor writes as its saved state and how it reads such a chunk back. The
 * tests take a chunk from a real save, or wrap chosen XML text or raw bytes, and hand it to
 * setStateInformation. They then look at three things a restore can change: the parameter values,
 * the presetName property of the state tree, and editorScale, which lives outside the tree. Chunks
 * that cannot be read must leave these as they were, while a readable chunk with gaps or odd
 * numbers is accepted and falls back value by value.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"
#include "support/ChunkEnvelope.h"
#include "support/PlainValues.h"

namespace
{
using testsupport::plainValues;

juce::MemoryBlock saved(OrvlAudioProcessor& proc)
{
    juce::MemoryBlock chunk;
    proc.getStateInformation(chunk);
    return chunk;
}

// Wraps text chosen by the test, so a restore can be fed XML that a save would not produce.
juce::MemoryBlock envelope(const juce::String& xml)
{
    return testsupport::chunkOf(xml.toStdString());
}

juce::MemoryBlock bytesOf(std::initializer_list<int> bytes)
{
    juce::MemoryBlock block;
    for (const int b : bytes)
        block.append(&b, 1); // little-endian: the low byte comes first
    return block;
}

void setPlain(OrvlAudioProcessor& proc, const char* id, float plain)
{
    testsupport::setPlain(proc.apvts, id, plain);
}

TEST(StateChunk, IsTheFrameworksBinaryXmlEnvelope)
{
    OrvlAudioProcessor proc;
    const auto chunk = saved(proc);
    const auto* bytes = static_cast<const char*>(chunk.getData());
    // Must stop the test here: the sizes below subtract 9 from an unsigned number, which would
    // wrap round for a shorter chunk.
    ASSERT_GT(chunk.getSize(), 9u);
    EXPECT_EQ(std::string(bytes, 4), "VC2!");
    // Bytes 4 to 7 hold the length of the text alone. The 9 bytes left out are the 8 of the header
    // and the closing zero, so a chunk of 209 bytes states 200.
    EXPECT_EQ(chunk.getBitRange(32, 32), chunk.getSize() - 9);
    EXPECT_EQ(bytes[chunk.getSize() - 1], '\0');

    const std::string xml(bytes + 8, chunk.getSize() - 9);
    EXPECT_EQ(xml.find('\n'), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Orvl presetName=\"Default\" editorScale=\"", 0), 0u)
        << xml;
    // One child per parameter, in the parameter state's own order.
    for (const char* id : { "gain", "ratio", "threshold", "attack", "release", "armode", "meter", "sidechain",
                            "lowcut", "parallel", "bypass" })
        EXPECT_NE(xml.find("<PARAM id=\"" + std::string(id) + "\" value=\""), std::string::npos) << id;
    // With the eleven ids found above, this count rules out a further child nobody listed.
    EXPECT_EQ(proc.apvts.state.getNumChildren(), 11);
    // The scale goes into the copy only.
    EXPECT_FALSE(proc.apvts.state.hasProperty("editorScale"));
}

TEST(StateChunk, RoundTripsEveryValueTheNameAndTheScale)
{
    OrvlAudioProcessor source;
    // Attack and release are not set, so the comparison below covers untouched parameters as well
    // as changed ones.
    setPlain(source, "gain", 0.4567f);
    setPlain(source, "threshold", 0.77f);
    setPlain(source, "armode", 0.0f);
    setPlain(source, "meter", 2.0f);
    setPlain(source, "sidechain", 1.0f);
    setPlain(source, "lowcut", 2.0f);
    setPlain(source, "parallel", 0.3333f);
    setPlain(source, "bypass", 1.0f);
    source.apvts.state.setProperty("presetName", "My Drums", nullptr);
    source.editorScale = 0.8123f;
    const auto chunk = saved(source);

    OrvlAudioProcessor restored;
    restored.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    // Compares the floats exactly, so the text form must carry enough digits for 0.4567 and 0.3333
    // to come back as the same float.
    EXPECT_EQ(plainValues(restored), plainValues(source));
    EXPECT_EQ(restored.apvts.state.getProperty("presetName").toString(), "My Drums");
    EXPECT_FLOAT_EQ(restored.editorScale.load(), 0.8123f);
    EXPECT_EQ(restored.apvts.getRawParameterValue("lowcut")->load(), 2.0f);

    // A later save writes the live scale, not the one that came with the chunk.
    restored.editorScale = 0.3f;
    OrvlAudioProcessor again;
    const auto second = saved(restored);
    again.setStateInformation(second.getData(), static_cast<int>(second.getSize()));
    EXPECT_FLOAT_EQ(again.editorScale.load(), 0.3f);
}

TEST(StateChunk, IgnoresEveryDamagedOrForeignChunk)
{
    OrvlAudioProcessor reference;
    const auto good = saved(reference);
    // Skips the 8 header bytes and drops the closing zero, leaving the bare XML for the case that
    // renames the root.
    const auto goodXml = juce::String::fromUTF8(static_cast<const char*>(good.getData()) + 8,
                                                static_cast<int>(good.getSize() - 9));

    // Rewrites the length field and leaves the text alone, so the two disagree. Like the helpers
    // below it works on a copy, which keeps the good chunk intact for the next case.
    const auto withLength = [&](juce::int32 length)
    {
        auto chunk = good;
        chunk.setBitRange(32, 32, static_cast<juce::uint32>(length));
        return chunk;
    };
    const auto withByte = [&](size_t index, char value)
    {
        auto chunk = good;
        static_cast<char*>(chunk.getData())[index] = value;
        return chunk;
    };
    // Cuts the end off but keeps the header, so the stated length is still that of the full text.
    const auto truncated = [&](size_t size)
    {
        return juce::MemoryBlock(good.getData(), size);
    };

    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "empty", juce::MemoryBlock() },
        { "eight bytes", truncated(8) },
        { "other magic", withByte(0, 'X') },
        { "length zero", withLength(0) },
        { "negative length", withLength(-5) },
        { "text starts with a zero byte", withByte(8, '\0') },
        { "length beyond the data, ending inside the XML", truncated(good.getSize() / 2) },
        { "not well-formed", envelope("<?xml version=\"1.0\"?> <Orvl presetName=\"x\"><PARAM") },
        { "not XML at all", envelope("hello there") },
        { "another product", envelope(goodXml.replace("<Orvl ", "<Other ").replace("</Orvl>", "</Other>")) },
        // Malformed UTF-8 that once sent the framework's parser into an endless
        // loop, and past the end of the text.
        { "lone continuation byte", bytesOf({ 0x56, 0x43, 0x32, 0x21, 0x0F, 0x00, 0x00, 0x00, 0x3C, 0x3F, 0x3F, 0x3E,
                                              0x3C, 0x4F, 0x72, 0x76, 0x6C, 0x3E, 0x3C, 0x3F, 0x3F, 0x3E, 0xB9, 0x00 }) },
        { "processing instruction before text in an element", envelope("<Orvl><?pi?>text</Orvl>") },
        { "sequence cut by the end", bytesOf({ 0x56, 0x43, 0x32, 0x21, 0x07, 0x00, 0x00, 0x00, 0x3C, 0x4F, 0x72, 0x76,
                                               0x6C, 0x3E, 0xEC, 0x00 }) },
    };

    for (const auto& [name, chunk] : cases)
    {
        // A new processor per case keeps one wrongly accepted chunk from spoiling the cases after
        // it.
        OrvlAudioProcessor proc;
        // The ratio, name and scale are moved away from their defaults first. A restore that reset
        // the state instead of ignoring the chunk would otherwise go unnoticed.
        setPlain(proc, "ratio", 0.9f);
        proc.apvts.state.setProperty("presetName", "Kept", nullptr);
        proc.editorScale = 0.7f;
        const auto before = plainValues(proc);
        proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
        EXPECT_EQ(plainValues(proc), before) << name;
        EXPECT_EQ(proc.apvts.state.getProperty("presetName").toString(), "Kept") << name;
        EXPECT_EQ(proc.editorScale.load(), 0.7f) << name;
    }
}

TEST(StateChunk, ReadsTheScaleAsTheFrameworkReadsNumbers)
{
    const std::pair<const char*, float> cases[] = {
        { "<Orvl presetName=\"A\"/>", 0.55f },                      // absent
        { "<Orvl presetName=\"A\" editorScale=\"big\"/>", 0.0f },    // not a number
        { "<Orvl presetName=\"A\" editorScale=\"0.75px\"/>", 0.75f }, // leading number
        { "<orvl presetName=\"A\" editorScale=\"0.4\"/>", 0.4f },    // root name in another case
    };
    for (const auto& [xml, scale] : cases)
    {
        OrvlAudioProcessor proc;
        // None of the expected scales is 0.9, so a restore that leaves the old scale in place
        // fails in each row, the one without the attribute included.
        proc.editorScale = 0.9f;
        const auto chunk = envelope(xml);
        proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
        EXPECT_FLOAT_EQ(proc.editorScale.load(), scale) << xml;
        // The name proves that the chunk was taken as a whole, even where its scale was unreadable
        // or its root was written in lower case.
        EXPECT_EQ(proc.apvts.state.getProperty("presetName").toString(), "A") << xml;
    }
}

TEST(StateChunk, ValuesThatAreNoNumberReadAsZero)
{
    OrvlAudioProcessor proc;
    // Both start at 0.8, so the 0 and the 1 expected below can come only from the chunk.
    setPlain(proc, "gain", 0.8f);
    setPlain(proc, "ratio", 0.8f);
    const auto chunk = envelope("<Orvl presetName=\"A\" editorScale=\"nan\"><PARAM id=\"gain\" value=\"nan\"/>"
                                "<PARAM id=\"ratio\" value=\"inf\"/></Orvl>");
    proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    // A NaN equals nothing, itself included, so this comparison would also fail if the NaN had
    // been stored.
    EXPECT_EQ(proc.gainParam->load(), 0.0f);
    EXPECT_EQ(proc.ratioParam->load(), 1.0f) << "an infinity clamps to the range";
    EXPECT_EQ(proc.editorScale.load(), 0.0f);

    // The odd numbers must not stop the next save: it has to hold text beyond the 9 bytes of
    // header and closing zero.
    juce::MemoryBlock again;
    proc.getStateInformation(again);
    EXPECT_GT(again.getSize(), 9u);
}

TEST(StateChunk, AChunkWithoutANameReadsAsDefault)
{
    OrvlAudioProcessor proc;
    proc.apvts.state.setProperty("presetName", "Something", nullptr);
    const auto chunk = envelope("<Orvl/>");
    proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    // The old name is gone rather than kept, so a restore replaces the properties of the tree
    // instead of merging into them. The preset manager supplies the name when the property is
    // missing.
    EXPECT_FALSE(proc.apvts.state.hasProperty("presetName"));
    EXPECT_EQ(proc.presetManager.currentName(), "Default");
}
// A chunk that names only some parameters sets those (a child without a
// value gives the default, the last of two children wins) and, as the
// framework does, the defaults for the others; the state saved afterwards
// carries every parameter with its value.
TEST(StateChunk, APartialChunkStillLeavesEveryParameterInTheNextSave)
{
    OrvlAudioProcessor proc;
    setPlain(proc, "ratio", 0.9f);
    setPlain(proc, "attack", 0.1f);
    setPlain(proc, "lowcut", 2.0f);
    // Traced through: gain gets 0.2 and then 0.7 and ends at 0.7; attack has a child without a
    // value and goes from 0.1 to 0.5; ratio and lowcut have no child and go from 0.9 to 0.5 and
    // from 2 to 0.
    const auto chunk = envelope(R"(<Orvl presetName="A"><PARAM id="gain" value="0.2"/><PARAM id="attack"/>)"
                                R"(<PARAM id="gain" value="0.7"/></Orvl>)");
    proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    EXPECT_FLOAT_EQ(proc.gainParam->load(), 0.7f);
    EXPECT_FLOAT_EQ(proc.attackParam->load(), 0.5f);
    EXPECT_FLOAT_EQ(proc.ratioParam->load(), 0.5f);
    EXPECT_FLOAT_EQ(proc.lowcutParam->load(), 0.0f);

    const auto again = saved(proc);
    const auto xml = juce::parseXML(juce::String::fromUTF8(static_cast<const char*>(again.getData()) + 8,
                                                           static_cast<int>(again.getSize() - 9)));
    ASSERT_NE(xml, nullptr);
    for (auto* p : proc.getParameters())
    {
        // The cast result is used unchecked, so this holds only while each parameter of the
        // processor is a RangedAudioParameter.
        const auto id = dynamic_cast<juce::RangedAudioParameter*>(p)->paramID;
        const auto* child = xml->getChildByAttribute("id", id);
        ASSERT_NE(child, nullptr) << id;
        EXPECT_TRUE(child->hasAttribute("value")) << id;
    }

    OrvlAudioProcessor fresh;
    // Ratio and lowcut start away from both the defaults and the saved values, so they match at
    // the end only if the second chunk really sets them.
    setPlain(fresh, "ratio", 0.1f);
    setPlain(fresh, "lowcut", 1.0f);
    fresh.setStateInformation(again.getData(), static_cast<int>(again.getSize()));
    EXPECT_EQ(plainValues(fresh), plainValues(proc));
}
} // namespace
