#pragma once

#include <cstddef>

namespace orvel
{
// Whether text is one well-formed XML document of the kind state chunks and
// preset files are: a prolog of the declaration, comments, processing
// instructions and white space, then one element with attributes, nested
// elements, text, references, comments and CDATA, then comments and white
// space. A document type declaration, a processing instruction inside the
// element and unknown entity references are refused: the framework's parser
// loops for ever or reads past the end on some of these, and nothing this
// plug-in writes holds them.
bool isWellFormedXml(const char* text, std::size_t length) noexcept;
} // namespace orvel
