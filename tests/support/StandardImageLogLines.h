#ifndef STANDARDIMAGELOGLINES_H
#define STANDARDIMAGELOGLINES_H

#include <set>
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

// The lines for which the test holds false.
template <typename Test_t>
std::vector<std::string> LogLinesWithout(const std::vector<std::string>& lines, Test_t isPassedOver)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
    {
        if (!isPassedOver(line))
            kept.push_back(line);
    }
    return kept;
}

// The lines without those requests.
inline std::vector<std::string> WithoutStandardImageLines(const std::vector<std::string>& lines)
{
    return LogLinesWithout(lines, IsUnregisteredStandardImageLine);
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

// Every request of an image without a file: for tests of code that builds
// editor cells and windows whose skin images none of the editor's tables
// register yet, where only the other lines tell a fault.
inline std::vector<std::string> WithoutUnregisteredImageLines(const std::vector<std::string>& lines)
{
    return LogLinesWithout(lines, [](const std::string& line) {
        return line.find("RequestImageResource: No path is set for image ID ") != std::string::npos;
    });
}

#endif
