#pragma once

#include <string>

namespace testsupport
{
// depth elements, each inside the one before, the outermost named root and
// carrying rootAttributes: <root ...><a><a>...</a></a></root>.
inline std::string nestedXml(const std::string& root, int depth, const std::string& rootAttributes = {})
{
    std::string xml = "<" + root + rootAttributes + ">";
    for (int i = 1; i < depth; ++i)
        xml += "<a>";
    for (int i = 1; i < depth; ++i)
        xml += "</a>";
    return xml + "</" + root + ">";
}

// One element with count distinct attributes.
inline std::string manyAttributes(const std::string& root, int count)
{
    std::string xml = "<" + root;
    for (int i = 0; i < count; ++i)
        xml += " a" + std::to_string(i) + "=\"0\"";
    return xml + "/>";
}
} // namespace testsupport
