#ifndef STANDARDIMAGELOGLINES_H
#define STANDARDIMAGELOGLINES_H

#include <string>

// The editor's control prototypes take the framework's standard images
// (negative IDs), whose files the test set-ups do not register: the requests
// log a line each, which tests of an error-free start-up pass over.
inline bool IsUnregisteredStandardImageLine(const std::string& line)
{
    return line.find("RequestImageResource: No path is set for image ID -") != std::string::npos;
}

#endif
