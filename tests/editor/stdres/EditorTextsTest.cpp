// The editor's own texts beyond the numbered ones: their file as it ships,
// and the table that the editor reads it into.

#include "EditorTexts.h"

#include "EditorFolderTest.h"
#include "EditorPaths.h"
#include "LanguageFileLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace editor_texts_test
{

using qev::EditorText;
using qev::EditorTextID;
using qev::EditorTexts;

// END is taken as one past the last ID and IDs start at 1, so an END of 5 would mean 4 texts.
constexpr int TEXT_COUNT = static_cast<int>(EditorTextID::END) - 1;

std::string ShippedTextPath()
{
    return ToUtf8(EditorTexts::PathOf(Qo_String(EditorTexts::ENGLISH_FILE)));
}

// The index equals the text ID: entry 0 belongs to no text, so the file's number of texts is
// size() - 1.
std::vector<std::string> ShippedTextLines()
{
    return LanguageFileLines(ShippedTextPath());
}

class EditorTextsTest : public EditorFolderTest
{
protected:
    void TearDown() override
    {
        // The table is the program's: later tests read the shipped texts.
        EditorTexts::LoadForLanguage(Qo_String("English.lng"));
        // With an error code, remove does not throw. A name placed twice is listed twice, and its
        // second removal finds no file.
        std::error_code ignored;
        for (const std::string& path : m_Placed)
            std::filesystem::remove(path, ignored);
        EditorFolderTest::TearDown();
    }

    // A file of the editor's LanguageFiles folder, removed afterwards.
    void PlaceLanguageFile(const std::string& name, const std::string& bytes)
    {
        // PathOf also locates the shipped file, so a placed file lies beside it, where the loader
        // is expected to look.
        const std::string path = ToUtf8(EditorTexts::PathOf(Utf8Text(name)));
        // Binary mode keeps each line end as given on every platform. The temporary stream closes
        // at the end of the statement, so the bytes are written before the next load.
        std::ofstream(path, std::ios::binary) << bytes;
        m_Placed.push_back(path);
    }

    std::vector<std::string> m_Placed;
};

TEST_F(EditorTextsTest, EveryNumberHasAWordedLineAndEveryLineANumber)
{
    const std::vector<std::string> lines = ShippedTextLines();
    // A fatal check, because the loop below indexes lines up to TEXT_COUNT and would run past the
    // end of a shorter file.
    ASSERT_EQ(static_cast<int>(lines.size()) - 1, TEXT_COUNT) << "lines of " << ShippedTextPath();
    // A line of nothing but spaces counts as empty too: find_first_not_of gives npos for both.
    for (int id = 1; id <= TEXT_COUNT; ++id)
        EXPECT_NE(lines[id].find_first_not_of(' '), std::string::npos) << "text " << id << " is empty";
}

TEST_F(EditorTextsTest, ALookUpGivesTheLineOfItsNumberInEveryForm)
{
    const std::vector<std::string> lines = ShippedTextLines();
    ASSERT_EQ(static_cast<int>(lines.size()) - 1, TEXT_COUNT);
    EditorTexts::LoadForLanguage(Qo_String("English.lng"));
    EXPECT_EQ(EditorTexts::GetLoadedCount(), static_cast<unsigned>(TEXT_COUNT));
    for (int id = 1; id <= TEXT_COUNT; ++id)
        EXPECT_EQ(ToUtf8(EditorText(static_cast<EditorTextID>(id))), lines[id]) << "text " << id;

    // The language file's form: a byte-order mark, CR LF ends, "\n" for a
    // line break and a last line without its end.
    MakeFile("Forms.editortexts", "\xEF\xBB\xBFone\r\ntwo\\nlines\nlast");
    ASSERT_TRUE(EditorTexts::Load(TextOf("Forms.editortexts")));
    // The count is that of the file just read, not of the table: it drops to 3 while text 4 is
    // still held. The unfinished last line is counted.
    EXPECT_EQ(EditorTexts::GetLoadedCount(), 3u);
    // Equality also shows that neither the byte-order mark before the word nor the CR after it
    // reached the text.
    EXPECT_EQ(ToUtf8(EditorText(static_cast<EditorTextID>(1))), "one");
    EXPECT_EQ(ToUtf8(EditorText(static_cast<EditorTextID>(2))), "two\nlines");
    EXPECT_EQ(ToUtf8(EditorText(static_cast<EditorTextID>(3))), "last");
    // The texts beyond the short file keep what they held.
    EXPECT_EQ(ToUtf8(EditorText(static_cast<EditorTextID>(4))), lines[4]);
}

TEST_F(EditorTextsTest, AnotherLanguageReplacesTheTextsItHasAndLeavesTheRestEnglish)
{
    const std::vector<std::string> lines = ShippedTextLines();
    // Texts 1 to 3 are compared below, which with the unused entry 0 takes four lines.
    ASSERT_GE(lines.size(), 4u);
    struct Case
    {
        const char* name;
        const char* languageFile;
        const char* ownFile;  // null: the language has none
        // Null here or in the next field means that the shipped English line is expected.
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"texts of its own", "Testish.lng", "Eins\nZwei\n", "Eins", "Zwei"},
        {"only the first text", "Testish.lng", "Eins\n", "Eins", nullptr},
        {"no texts of its own", "Nothingish.lng", nullptr, nullptr, nullptr},
        {"English", "English.lng", nullptr, nullptr, nullptr},
    };
    // The order matters: the second case overwrites the first one's file with "Eins" alone and
    // expects text 2 in English again. The "Zwei" loaded a round earlier must therefore not
    // survive, so each load has to start from the English texts.
    for (const Case& c : cases)
    {
        // The part before the dot names the file: find gives 7 for "Testish.lng", so "Testish"
        // gets the extension of the editor's texts.
        if (c.ownFile != nullptr)
            PlaceLanguageFile(std::string(c.languageFile, std::string(c.languageFile).find('.')) +
                                  EditorTexts::FILE_EXTENSION,
                              c.ownFile);
        EditorTexts::LoadForLanguage(Utf8Text(c.languageFile));
        EXPECT_EQ(ToUtf8(EditorText(static_cast<EditorTextID>(1))), c.first != nullptr ? c.first : lines[1])
            << c.name;
        EXPECT_EQ(ToUtf8(EditorText(static_cast<EditorTextID>(2))), c.second != nullptr ? c.second : lines[2])
            << c.name;
        // No case's file has a third line, so text 3 is English in each round.
        EXPECT_EQ(ToUtf8(EditorText(static_cast<EditorTextID>(3))), lines[3]) << c.name;
    }
}

TEST_F(EditorTextsTest, AFileThatCannotBeReadLeavesTheTableAsItWas)
{
    EditorTexts::LoadForLanguage(Qo_String("English.lng"));
    const std::string before = ToUtf8(EditorText(EditorTextID::DATA_POOL_BIND_OBJECT));
    // Emptied so that front() below is a line logged by the failed load and not by an earlier
    // step.
    m_Log.lines.clear();
    EXPECT_FALSE(EditorTexts::Load(TextOf("missing.editortexts")));
    EXPECT_EQ(ToUtf8(EditorText(EditorTextID::DATA_POOL_BIND_OBJECT)), before);
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_NE(m_Log.lines.front().find("missing.editortexts"), std::string::npos) << m_Log.lines.front();
}

TEST_F(EditorTextsTest, ACountTakesThePlaceOfEachPlaceholder)
{
    struct Case
    {
        const char* name;
        const char* text;
        unsigned count;
        const char* shown;
    };
    // Only a whole %COUNT% is replaced. Two side by side each have their own pair of percent
    // signs, so a count of 7 gives "77"; "%COUNT and" lacks the closing sign and stays as it is. A
    // count of 0 is written as "0", not left out.
    const Case cases[] = {
        {"inside", "Remove these %COUNT% IDs?", 12, "Remove these 12 IDs?"},
        {"at the start", "%COUNT% IDs go", 3, "3 IDs go"},
        {"at the end", "IDs: %COUNT%", 0, "IDs: 0"},
        {"twice, side by side", "%COUNT%%COUNT% and %COUNT%", 7, "77 and 7"},
        {"none", "No number here", 5, "No number here"},
        {"a cut placeholder stays", "%COUNT and %COUNT%", 2, "%COUNT and 2"},
    };
    for (const Case& c : cases)
    {
        MakeFile("Counted.editortexts", std::string(c.text) + "\n");
        ASSERT_TRUE(EditorTexts::Load(TextOf("Counted.editortexts"))) << c.name;
        EXPECT_EQ(ToUtf8(EditorText(static_cast<EditorTextID>(1), c.count)), c.shown) << c.name;
    }
}

TEST_F(EditorTextsTest, TheShippedCountedTextsNameTheirNumber)
{
    EditorTexts::LoadForLanguage(Qo_String("English.lng"));
    const EditorTextID counted[] = {EditorTextID::UNUSED_IDS_REMOVE_QUESTION, EditorTextID::UNUSED_IDS_REMOVE_STEP};
    for (const EditorTextID id : counted)
    {
        // A number of four digits that the wording itself is unlikely to hold, so finding it means
        // that it was put in.
        const std::string shown = ToUtf8(EditorText(id, 4711));
        EXPECT_NE(shown.find("4711"), std::string::npos) << "text " << static_cast<int>(id) << ": " << shown;
        // No percent sign may remain, which also catches a misspelt or cut placeholder. A counted
        // text with a percent sign of its own would fail here.
        EXPECT_EQ(shown.find('%'), std::string::npos) << "text " << static_cast<int>(id) << ": " << shown;
    }
}

} // namespace editor_texts_test
