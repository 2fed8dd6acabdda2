#pragma once

#include <cstddef>

namespace orvel
{
// The deepest nesting of elements a document may have. The plug-in writes two
// levels; the framework's parser and value trees recurse once per level, and
// a document thousands deep would run a plug-in thread out of stack.
inline constexpr std::size_t kMaxXmlDepth = 64;

// Whether text is one well-formed XML document of the kind state chunks and
// preset files are: a prolog of the declaration, comments, processing
// instructions and white space, then one element with attributes, nested
// elements, text, references, comments and CDATA, then comments and white
// space. A document type declaration, a processing instruction inside the
// element, unknown entity references and elements nested deeper than
// kMaxXmlDepth are refused: the framework's parser loops for ever, reads past
// the end or overflows the stack on some of these, and nothing this plug-in
// writes holds them. Linear in the length.
bool isWellFormedXml(const char* text, std::size_t length) noexcept;
} // namespace orvel
