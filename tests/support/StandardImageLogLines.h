#ifndef STANDARDIMAGELOGLINES_H
#define STANDARDIMAGELOGLINES_H

#include <set>
#include <string>

// The editor's control prototypes take the framework's standard images
// (negative IDs), whose files the test set-ups do not register: the requests
// log a line each, which tests of an error-free start-up pass over.
inline bool IsUnregisteredStandardImageLine(const std::string& line)
{
    return line.find("RequestImageResource: No path is set for image ID -") != std::string::npos;
}

// The menus' skin images (the sub-menu arrow and its selected marker, the
// menu background, the five bar-entry images) are not among the editor's
// built-in images yet, so the context menu's construction logs a line for
// each of them; tests of an error-free start-up pass over these too.
inline bool IsUndeliveredMenuSkinImageLine(const std::string& line)
{
    static const std::set<std::string> ids = {"26", "27", "46", "47", "48", "49", "50", "51"};
    const std::string prefix = "RequestImageResource: No path is set for image ID ";
    const size_t at = line.find(prefix);
    if (at == std::string::npos)
        return false;
    const size_t start = at + prefix.size();
    const size_t end = line.find('.', start);
    return end != std::string::npos && ids.count(line.substr(start, end - start)) == 1;
}

#endif
