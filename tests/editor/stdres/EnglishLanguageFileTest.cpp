// The editor's own language file, as it ships: one worded line per text ID.

#include "CGUILocalisationTable.h"
#include "EditorPaths.h"
#include "LanguageFileLines.h"
#include "LogCapture.h"
#include "ResourceExporter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Line N of the file is text ID N; index 0 stands for the empty text 0.
std::vector<std::string> ShippedLines()
{
    return LanguageFileLines(ToUtf8(EditorPaths::GetResourcesDirectory()) + "LanguageFiles/English.lng");
}

TEST(EnglishLanguageFileTest, HoldsOneWordedLineForEachOfTheEditorsTextIDs)
{
    const std::vector<std::string> lines = ShippedLines();
    // The table's first dynamic ID follows the editor's last own text ID.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(CGUILocalisationTable::INITIAL_SIZE));
    const std::regex placeholder("Text [0-9]+");
    for (std::size_t id = 1; id < lines.size(); ++id)
    {
        EXPECT_FALSE(std::regex_search(lines[id], placeholder)) << "text " << id << ": " << lines[id];
        EXPECT_NE(lines[id].find_first_not_of(' '), std::string::npos) << "text " << id << " is empty";
    }
}

TEST(EnglishLanguageFileTest, ATextComposedFromFragmentsHoldsAPlaceForEachOfThem)
{
    struct Case
    {
        Qo_Int32 id;
        unsigned fragments;
    };
    const Case cases[] = {
        {ResourceExporter::MEMORY_WARNING_TEXT, ResourceExporter::MEMORY_WARNING_FRAGMENTS},
    };
    const std::vector<std::string> lines = ShippedLines();
    for (const Case& c : cases)
    {
        ASSERT_LT(static_cast<std::size_t>(c.id), lines.size()) << c.id;
        for (unsigned k = 1; k <= c.fragments; ++k)
        {
            const std::string mark = "{" + std::to_string(k) + "}";
            EXPECT_NE(lines[c.id].find(mark), std::string::npos) << "text " << c.id << " lacks " << mark;
        }
    }
}

} // namespace
