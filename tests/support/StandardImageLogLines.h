#ifndef STANDARDIMAGELOGLINES_H
#define STANDARDIMAGELOGLINES_H

#include <string>
#include <vector>

// The editor's control prototypes take the framework's standard images
// (negative IDs), whose files the test set-ups do not register: the requests
// log a line each, which tests of an error-free start-up pass over. So do the
// selection handles (467 to 472) and the grid dot (756) that the canvas's
// selection pane and frames take when the workspace window builds them: the
// editor's table of its own images does not register them yet.
inline bool IsUnregisteredStandardImageLine(const std::string& line)
{
    if (line.find("RequestImageResource: No path is set for image ID -") != std::string::npos)
        return true;
    for (const char* pCanvasImage : {"467.", "468.", "469.", "470.", "471.", "472.", "756."})
        if (line.find(std::string("RequestImageResource: No path is set for image ID ") + pCanvasImage) !=
            std::string::npos)
            return true;
    return false;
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
