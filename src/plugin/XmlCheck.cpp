/*
 * Decides whether a run of bytes is an acceptable XML document, without building a tree. The
 * parsing steps share one cursor, p, which only moves forward, and a step that fails ends the
 * whole check with false. The prolog, one root element and the trailing part are read in that
 * order. Open elements are kept in a vector instead of by recursion, so nested input costs heap
 * and not call stack.
 */
#include "XmlCheck.h"

#include <cstring>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orvel
{
namespace
{
// Tags with more attributes than this are checked for repeats through a hash
// set, so that the check stays linear in the document's length.
constexpr std::size_t kFewAttributes = 8;

bool repeatsAName(const std::vector<std::string_view>& names)
{
    // Eight names need at most 28 comparisons, and no set is allocated for them.
    if (names.size() <= kFewAttributes)
    {
        for (std::size_t i = 1; i < names.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (names[i] == names[j])
                    return true;
        return false;
    }
    std::unordered_set<std::string_view> seen;
    seen.reserve(names.size());
    for (const auto name : names)
        if (!seen.insert(name).second)
            return true;
    return false;
}

// Points into the caller's text, which must outlive it. It serves for one call of document, since
// p is never set back.
class Checker
{
public:
    Checker(const char* text, std::size_t length) : p(text), end(text + length) {}

    bool document()
    {
        // The '<' is tested here because startTag steps over it without looking.
        if (!misc(true) || !at('<') || !element())
            return false;
        // misc stops at the first thing it does not know, so "<a/>x" leaves p on the x and is
        // refused.
        return misc(false) && p == end;
    }

private:
    bool at(char c) const { return p < end && *p == c; }
    bool startsWith(const char* s) const
    {
        const auto n = std::strlen(s);
        // The remaining length is compared first, so memcmp stays inside the text, which needs no
        // terminating zero.
        return static_cast<std::size_t>(end - p) >= n && std::memcmp(p, s, n) == 0;
    }
    // Moves p only on a full match, so alternatives can be tried one after another from the same
    // place.
    bool skip(const char* s)
    {
        if (!startsWith(s))
            return false;
        p += std::strlen(s);
        return true;
    }
    void spaces()
    {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n'))
            ++p;
    }
    bool hasSpace() const { return p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n'); }

    static bool nameStart(unsigned char c)
    {
        // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 'a' (0x61). Bytes
        // from 0x80 up count as name characters without being decoded; callers cast to unsigned
        // char, as a signed one would be negative here.
        return c >= 0x80 || c == '_' || c == ':' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    }
    static bool nameChar(unsigned char c) { return nameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9'); }

    // Gives the name as a pointer and length into the text itself; nothing is copied.
    bool name(const char*& start, std::size_t& size)
    {
        if (p >= end || !nameStart(static_cast<unsigned char>(*p)))
            return false;
        start = p;
        while (p < end && nameChar(static_cast<unsigned char>(*p)))
            ++p;
        size = static_cast<std::size_t>(p - start);
        return true;
    }

    // Comments, processing instructions (only in the prolog) and white space.
    bool misc(bool prolog)
    {
        for (;;)
        {
            spaces();
            if (startsWith("<!--"))
            {
                if (!comment())
                    return false;
            }
            else if (prolog && startsWith("<?"))
            {
                p += 2;
                const char* s = nullptr;
                std::size_t n = 0;
                if (!name(s, n) || !until("?>"))
                    return false;
            }
            else
            {
                // Not an error: the caller judges what stands here. After the root element a "<?"
                // also ends up here and then fails the test for the end.
                return true;
            }
        }
    }

    // Leaves p just behind the terminator, or at the end of the text when there is none.
    bool until(const char* terminator)
    {
        for (; p < end; ++p)
            if (skip(terminator))
                return true;
        return false;
    }

    bool comment()
    {
        // Stepping over the whole "<!--" first keeps its dashes from closing the comment, so
        // "<!-->" is still open.
        p += 4;
        for (; p < end; ++p)
            if (startsWith("--"))
                return skip("-->");
        return false;
    }

    bool reference()
    {
        ++p; // '&'
        // Tried before the plain "#", which would match here too and then find the x instead of a
        // decimal digit.
        if (skip("#x"))
        {
            const char* digits = p;
            while (p < end && ((*p >= '0' && *p <= '9') || ((*p | 0x20) >= 'a' && (*p | 0x20) <= 'f')))
                ++p;
            // Six digits reach the highest code point, 10FFFF. Leading zeros count, so
            // "&#x0000041;" with seven digits is refused.
            return p > digits && p - digits <= 6 && skip(";");
        }
        if (skip("#"))
        {
            const char* digits = p;
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
            // The highest code point, 1114111, has seven decimal digits.
            return p > digits && p - digits <= 7 && skip(";");
        }
        return skip("lt;") || skip("gt;") || skip("amp;") || skip("quot;") || skip("apos;");
    }

    bool attributeValue()
    {
        if (!at('"') && !at('\''))
            return false;
        const char quote = *p++;
        // Only the opening kind of quote ends the value, so "it's" may stand in double quotes.
        while (p < end && *p != quote)
        {
            if (*p == '<')
                return false;
            if (*p == '&')
            {
                if (!reference())
                    return false;
            }
            else
            {
                ++p;
            }
        }
        // Fails when the loop ran into the end of the text without a closing quote.
        return skip(quote == '"' ? "\"" : "'");
    }

    // From '<' of a start tag to the end of its element.
    bool element()
    {
        // Names of the elements still open, outermost first, as pointers into the text.
        std::vector<std::pair<const char*, std::size_t>> open;
        // A root like "<a/>" pushes nothing, so the loop below is skipped and the element is
        // complete.
        if (!startTag(open))
            return false;
        while (!open.empty())
        {
            // On success p stands on a '<', and the branches below only have to tell the kinds of
            // markup apart.
            if (!content())
                return false;
            if (startsWith("</"))
            {
                p += 2;
                const char* s = nullptr;
                std::size_t n = 0;
                // The closing name must be that of the innermost open element; the lengths are
                // compared first, so memcmp never reads beyond either name.
                if (!name(s, n) || n != open.back().second || std::memcmp(s, open.back().first, n) != 0)
                    return false;
                spaces();
                if (!skip(">"))
                    return false;
                open.pop_back();
            }
            else if (startsWith("<!--"))
            {
                if (!comment())
                    return false;
            }
            else if (skip("<![CDATA["))
            {
                if (!until("]]>"))
                    return false;
            }
            else if (at('<') && p + 1 < end && nameStart(static_cast<unsigned char>(p[1])))
            {
                // Tested before the tag is read: with 64 elements open even an empty "<a/>" is
                // refused.
                if (open.size() >= kMaxXmlDepth || !startTag(open))
                    return false;
            }
            else
            {
                // A document type declaration or a processing instruction inside the element lands
                // here.
                return false;
            }
        }
        return true;
    }

    // A start tag or an empty-element tag; an open element is pushed.
    bool startTag(std::vector<std::pair<const char*, std::size_t>>& open)
    {
        ++p; // '<'
        const char* tag = nullptr;
        std::size_t tagSize = 0;
        if (!name(tag, tagSize))
            return false;
        // One vector serves all tags, so its memory is reused from tag to tag.
        attributes.clear();
        for (;;)
        {
            // Noted before spaces() consumes it: an attribute needs white space in front, so
            // a="1"b="2" is refused, while the closing ">" needs none.
            const bool spaced = hasSpace();
            spaces();
            const bool empty = skip("/>");
            if (empty || skip(">"))
            {
                if (repeatsAName(attributes))
                    return false; // an attribute given twice
                if (!empty)
                    open.emplace_back(tag, tagSize);
                return true;
            }
            const char* attr = nullptr;
            std::size_t attrSize = 0;
            if (!spaced || !name(attr, attrSize))
                return false;
            attributes.emplace_back(attr, attrSize);
            spaces();
            if (!skip("="))
                return false;
            spaces();
            if (!attributeValue())
                return false;
        }
    }

    // Text up to the next '<'.
    bool content()
    {
        while (p < end && *p != '<')
        {
            if (*p == '&')
            {
                if (!reference())
                    return false;
            }
            else if (startsWith("]]>"))
            {
                // The end mark of CDATA may not stand in plain text; "]" or "]]" alone may.
                return false;
            }
            else
            {
                ++p;
            }
        }
        // Running out of text here means an element is still open, so it counts as failure.
        return p < end;
    }

    const char* p;
    const char* const end;
    std::vector<std::string_view> attributes; // of the tag being read
};
} // namespace

bool isWellFormedXml(const char* text, std::size_t length) noexcept
{
    // The function is noexcept, so an exception that got out would end the host's process.
    try
    {
        return Checker(text, length).document();
    }
    catch (...)
    {
        return false; // out of memory for the element stack
    }
}
} // namespace orvel
