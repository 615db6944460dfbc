#ifndef STANDARDIMAGELOGLINES_H
#define STANDARDIMAGELOGLINES_H

#include <string>
#include <vector>

// The editor's control prototypes take the framework's standard images
// (negative IDs), whose files the test set-ups do not register: the requests
// log a line each, which tests of an error-free start-up pass over.
inline bool IsUnregisteredStandardImageLine(const std::string& line)
{
    return line.find("RequestImageResource: No path is set for image ID -") != std::string::npos;
}

// The lines without those requests.
inline std::vector<std::string> WithoutStandardImageLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
    {
        if (!IsUnregisteredStandardImageLine(line))
            kept.push_back(line);
    }
    return kept;
}

#endif
