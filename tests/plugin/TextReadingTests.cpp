#include <gtest/gtest.h>

#include <string>

#include "plugin/TextReading.h"

namespace
{
TEST(TextReading, NaNReadsAsZero)
{
    EXPECT_EQ(orvel::numberOrZero(std::nanf("")), 0.0f);
    EXPECT_EQ(orvel::numberOrZero(0.25f), 0.25f);
    EXPECT_EQ(orvel::numberOrZero(-INFINITY), -INFINITY);
}

TEST(TextReading, TellsWhichTextTheXmlParserCanTake)
{
    const std::pair<std::string, bool> cases[] = {
        { R"(<?xml version="1.0" encoding="UTF-8"?> <Orvl presetName="A"><PARAM id="gain" value="0.5"/></Orvl>)", true },
        { "<!-- a comment --><?pi before the root?><X>text</X>", true },
        { "<X>caf\xC3\xA9</X>", true },                 // UTF-8 é
        { "", true },
        { "<X><?pi?>text</X>", false },                 // endless loop in the parser
        { "<X/><?pi?>", false },
        { "<X>\xB9</X>", false },                       // a lone continuation byte
        { "<X>\xEC", false },                           // a sequence cut short by the end
        { "<X>\xC0\xAF</X>", false },                   // an overlong encoding
        { "<X a=\"\xD4\xD4\"/>", false },               // a lead byte where a continuation belongs
        { "<X>\xED\xA0\x80</X>", false },               // a surrogate
        { "<X>\xF0\x9F\x8E\x9B</X>", true },           // a four-byte character
        { "<ORVL_PRESET>\r\n  <PARA&amp;\"gain\" value=\"0.1\"/>\r\n</ORVL_PRESET>", false }, // read past the end
        { "<X a='1' b=\"&lt;&#60;&#x3C;\">t &amp; u<![CDATA[<raw>]]><!-- c --><Y/></X>", true },
        { "<X></Y>", false },
        { "<X><Y></X></Y>", false },
        { "<X a=\"1\" a=\"2\"/>", false },            // an attribute given twice
        { "<X a=\"1\"b=\"2\"/>", false },              // attributes need a space between them
        { "<X a=\"<\"/>", false },
        { "<X>&unknown;</X>", false },
        { "<X>&#;</X>", false },
        { "<!DOCTYPE X [<!ENTITY e \"<Y/>\">]><X>&e;</X>", false },
        { "<X/><Y/>", false },                          // two roots
        { "<X>", false },
        { "<X/>trailing", false },
        { "<!-- a -- b --><X/>", false },
        { "text", false },
    };
    for (const auto& [text, safe] : cases)
        EXPECT_EQ(orvel::isSafeXmlText(text.c_str(), static_cast<int>(text.size() + 1)), safe) << text;
}

TEST(TextReading, StopsAtTheSizeOrAZeroByte)
{
    const char leadBeforeZero[] = "<X/>\xD4";
    EXPECT_FALSE(orvel::isSafeXmlText(leadBeforeZero, sizeof leadBeforeZero)) << "a zero byte is no continuation";
    const char text[] = "<X>ok</X>\0<?pi?>";
    EXPECT_TRUE(orvel::isSafeXmlText(text, sizeof text));
    const char cut[] = "<X/><Y/>";
    EXPECT_TRUE(orvel::isSafeXmlText(cut, 4)) << "only the first four bytes count";
}
} // namespace
