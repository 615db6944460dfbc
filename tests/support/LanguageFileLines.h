#ifndef LANGUAGEFILELINES_H
#define LANGUAGEFILELINES_H

// The lines of a language file as the editor ships it, for tests of its
// wording: line N is the text N, and index 0 stands for no text.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> LanguageFileLines(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << path;
    std::ostringstream content;
    content << file.rdbuf();
    std::vector<std::string> lines{""};
    std::istringstream stream(content.str());
    for (std::string line; std::getline(stream, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

#endif
