#ifndef XMLELEMENTTEXT_H
#define XMLELEMENTTEXT_H

#include <string>

// One element of a control's XML block, on a line of its own.
inline std::string Value(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">\n";
}

#endif // XMLELEMENTTEXT_H
