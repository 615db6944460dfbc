/*
 * Tests a table that finds texts by ID: line n of a language file is text n, and text 0 is the
 * empty one. Texts added at run time get IDs from the initial size of 927 up, and fragments are
 * put into the placeholders of a text. The fixture gives each test a new table and a temporary
 * folder for its files, and listens to the shared trace, so that messages can be compared as well
 * as results.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUILocalisationTable.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

class CGUILocalisationTableTest : public ::testing::Test
{
protected:
    CGUILocalisationTableTest() { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log); }
    // The trace belongs to the registry and goes on after the test, so the observer has to be
    // taken off before m_Log is destroyed.
    ~CGUILocalisationTableTest() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log); }

    std::string Text(int id)
    {
        // A null pointer means that the ID has no text, which is different from an empty text;
        // "<null>" keeps the two apart in the comparisons.
        const Qo_String* pText = m_Table.GetText(id);
        return pText != nullptr ? ToUtf8(*pText) : "<null>";
    }

    LogCapture m_Log;
    TempResourceFolder m_Folder;
    CGUILocalisationTable m_Table;
};

TEST_F(CGUILocalisationTableTest, ANewTableHoldsOnlyTheEmptyText)
{
    // Valid IDs run from 0 to 926, so 927 is the first one beyond the table and -1 the first one
    // before it.
    EXPECT_EQ(m_Table.GetTextCount(), 927u);
    EXPECT_EQ(Text(0), "");
    EXPECT_EQ(Text(1), "<null>");
    EXPECT_EQ(Text(-1), "<null>");
    EXPECT_EQ(Text(927), "<null>");
}

TEST_F(CGUILocalisationTableTest, EachLineOfTheFileIsTheTextOfItsLineNumber)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"mixed line ends, no final one", "A\r\nB\nC", {"A", "B", "C"}},
        {"byte-order mark", "\xEF\xBB\xBFOne\n", {"One"}},
        {"escaped line break", "x\\ny\n", {"x\ny"}},
        {"lone carriage return stays", "a\rb\r\n", {"a\rb"}},
        {"empty lines", "\n\nz\n", {"", "", "z"}},
        {"UTF-8", "gr\xC3\xBC\xC3\x9F" "e\n", {"gr\xC3\xBC\xC3\x9F" "e"}},
        {"character beyond U+FFFF", "a\xF0\x9F\x98\x80" "b\n", {"a\xF0\x9F\x98\x80" "b"}},
        {"continuation byte where a character starts", "x\x80y\nz\n", {"", "z"}},
        {"five-byte sequence is skipped", "a\xF8\x88\x80\x80\x80" "b\n", {"ab"}},
    };
    for (const Case& c : cases)
    {
        // Each case needs a table of its own, as a shorter file would leave later texts of the
        // case before in place.
        CGUILocalisationTable table;
        m_Folder.Write("lang.lng", c.bytes);
        table.LoadLocalisationFile(Qo_String("lang.lng"));
        // Text 0 is not counted, and a line end at the end of the file starts no further text:
        // "\n\nz\n" gives three texts, not four.
        EXPECT_EQ(table.GetLoadedTextCount(), c.texts.size()) << c.name;
        for (size_t i = 0; i < c.texts.size(); ++i)
        {
            // The vector counts from 0 and the lines from 1, hence the shift by one.
            const Qo_String* pText = table.GetText(static_cast<int>(i + 1));
            ASSERT_NE(pText, nullptr) << c.name;
            EXPECT_EQ(ToUtf8(*pText), c.texts[i]) << c.name << ", line " << i + 1;
        }
        EXPECT_EQ(ToUtf8(*table.GetText(0)), "") << c.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CGUILocalisationTableTest, ALineKeepsACharacterBeyondUFFFFAsASurrogatePair)
{
    m_Folder.Write("emoji.lng", "a\xF0\x9F\x98\x80" "b");
    m_Table.LoadLocalisationFile(Qo_String("emoji.lng"));
    const Qo_String* pText = m_Table.GetText(1);
    ASSERT_NE(pText, nullptr);
    // Compared unit by unit: the four UTF-8 bytes of U+1F600 become the two units D83D and DE00,
    // which makes four units with "a" and "b".
    EXPECT_EQ(std::u16string(pText->GetBuffer(), pText->GetLength()), u"a\xD83D\xDE00" "b");
    EXPECT_EQ(ToUtf8(*pText), "a\xF0\x9F\x98\x80" "b") << "the six bytes come back";
}

TEST_F(CGUILocalisationTableTest, AShorterFileLeavesTheLaterTextsOfTheEarlierOneInPlace)
{
    m_Folder.Write("five.lng", "1\n2\n3\n4\n5\n");
    m_Folder.Write("three.lng", "a\nb\nc\n");
    m_Table.LoadLocalisationFile(Qo_String("five.lng"));
    m_Table.LoadLocalisationFile(Qo_String("three.lng"));
    // The count follows the file loaded last, although IDs 4 and 5 still answer with texts of the
    // longer file.
    EXPECT_EQ(m_Table.GetLoadedTextCount(), 3u);
    EXPECT_EQ(Text(3), "c");
    EXPECT_EQ(Text(4), "4");
    EXPECT_EQ(Text(5), "5");
}

TEST_F(CGUILocalisationTableTest, AFileLongerThanTheTableGrowsItInStepsOfTen)
{
    std::string bytes;
    for (int i = 1; i <= 930; ++i)
        bytes += "t" + std::to_string(i) + "\n";
    m_Folder.Write("long.lng", bytes);
    m_Table.LoadLocalisationFile(Qo_String("long.lng"));
    // Text 0 and 930 lines need 931 slots. One step of ten takes the table from 927 to 937, which
    // is enough.
    EXPECT_EQ(m_Table.GetTextCount(), 937u);
    EXPECT_EQ(Text(930), "t930");
}

TEST_F(CGUILocalisationTableTest, AFileThatCannotBeOpenedEmptiesTheTable)
{
    // The failed load throws, and it also takes away what the table held, down to the empty text
    // 0.
    EXPECT_THROW(m_Table.LoadLocalisationFile(Qo_String("none.lng")), CGUIException);
    EXPECT_EQ(m_Table.GetTextCount(), 0u);
    EXPECT_EQ(Text(0), "<null>");
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(), "ERROR: CGUILocalisationTable::LoadLocalisationFile: Could not open language file: '" +
                                      m_Folder.PathOf("none.lng") + "'.\n");
}

TEST_F(CGUILocalisationTableTest, DynamicTextsStartAtTheInitialSizeAndReuseFreedSlots)
{
    // All 927 slots belong to the language file, so the first dynamic text has to grow the table
    // by ten; slots 927 to 936 then serve the next ones.
    EXPECT_EQ(m_Table.AddDynamicText(Qo_String("d1")), 927);
    EXPECT_EQ(m_Table.GetTextCount(), 937u);
    EXPECT_EQ(m_Table.AddDynamicText(Qo_String("d2")), 928);
    m_Table.FreeDynamicText(927);
    EXPECT_EQ(Text(927), "<null>");
    // The freed slot 927 is taken again before the unused 929, and the table does not grow.
    EXPECT_EQ(m_Table.AddDynamicText(Qo_String("d3")), 927);
    EXPECT_EQ(Text(927), "d3");
    EXPECT_EQ(m_Table.GetTextCount(), 937u);
}

TEST_F(CGUILocalisationTableTest, DynamicTextsStayAboveTheInitialSizeAfterAFailedLoad)
{
    EXPECT_THROW(m_Table.LoadLocalisationFile(Qo_String("none.lng")), CGUIException);
    ASSERT_EQ(m_Table.GetTextCount(), 0u);
    // The table is empty, yet the ID is still 927. The table grows past its initial size at once,
    // to 937, and the slots below stay without texts.
    EXPECT_EQ(m_Table.AddDynamicText(Qo_String("d1")), 927);
    EXPECT_EQ(m_Table.GetTextCount(), 937u);
    EXPECT_EQ(Text(0), "<null>") << "the empty text's slot is not handed out";
    EXPECT_EQ(m_Table.AddDynamicText(Qo_String("d2")), 928);

    // A small language file read after the failed load leaves the table below
    // its initial size as well.
    CGUILocalisationTable table;
    EXPECT_THROW(table.LoadLocalisationFile(Qo_String("none.lng")), CGUIException);
    m_Folder.Write("two.lng", "a\nb\n");
    table.LoadLocalisationFile(Qo_String("two.lng"));
    // From an empty table, two lines and text 0 need three slots, and one step of ten gives 10.
    ASSERT_EQ(table.GetTextCount(), 10u);
    // Slots 3 to 9 are unused but lie below 927, so they are not given to a dynamic text.
    EXPECT_EQ(table.AddDynamicText(Qo_String("d")), 927);
    EXPECT_EQ(table.GetTextCount(), 937u);
    EXPECT_EQ(ToUtf8(*table.GetText(2)), "b");
}

TEST_F(CGUILocalisationTableTest, FragmentsReplaceTheFirstOfTheirPlaceholders)
{
    m_Table.SetText(5, Qo_String("{1} has {2} of {2}"));
    // Two fragments are announced for text 5. Until they are set, their placeholders stay in the
    // text as written.
    m_Table.RegisterTextFragments(5, 2);
    EXPECT_EQ(Text(5), "{1} has {2} of {2}");
    // Fragment indices count from 0 and placeholders from 1: index 0 fills "{1}".
    m_Table.SetTextFragment(5, 0, Qo_String("Ann"));
    m_Table.SetTextFragment(5, 1, Qo_String("5"));
    EXPECT_EQ(Text(5), "Ann has 5 of {2}");
    // A text alone at the start or the end of the text.
    m_Table.SetTextFragment(5, 1, Qo_String("7"));
    // The fragments outlive a change of the text: "7" and "Ann" are put into the new one, in the
    // order in which it names them.
    m_Table.SetText(5, Qo_String("{2}{1}"));
    EXPECT_EQ(Text(5), "7Ann");
    // Without its fragments the text shows its placeholders again, so the unfilled text has to be
    // kept beside the filled one.
    m_Table.UnregisterTextFragment(5);
    EXPECT_EQ(Text(5), "{2}{1}");
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CGUILocalisationTableTest, BadIDsAndFragmentMisuseAreLogged)
{
    struct Case
    {
        const char* name;
        std::function<void()> call;
        bool throws;
        std::string message;
    };
    // Registering twice and unregistering what was never registered are only logged; the other
    // misuses are logged and throw as well.
    const Case cases[] = {
        {"SetText", [&] { m_Table.SetText(927, Qo_String("x")); }, true,
         "CGUILocalisationTable::SetText: Invalid text ID 927.\n"},
        {"FreeDynamicText", [&] { m_Table.FreeDynamicText(-1); }, true,
         "CGUILocalisationTable::FreeDynamicText: Invalid text ID -1.\n"},
        {"RegisterTextFragments", [&] { m_Table.RegisterTextFragments(-2, 1); }, true,
         "CGUILocalisationTable::RegisterTextFragments: Invalid text ID -2.\n"},
        {"SetTextFragment without fragments", [&] { m_Table.SetTextFragment(3, 0, Qo_String("x")); }, true,
         "CGUILocalisationTable::SetTextFragment: No registered Fragments for 3.\n"},
        {"RegisterTextFragments twice", [&] { m_Table.RegisterTextFragments(4, 1); }, false,
         "CGUILocalisationTable::RegisterTextFragments: TextFragments already registered for text ID 4.\n"},
        {"SetTextFragment beyond the count", [&] { m_Table.SetTextFragment(4, 1, Qo_String("x")); }, true,
         "CGUILocalisationTable::SetTextFragment: Invalid text ID 4.\n"},
        {"UnregisterTextFragment without fragments", [&] { m_Table.UnregisterTextFragment(3); }, false,
         "CGUILocalisationTable::UnregisterTextFragment: No TextFragments registered for text ID 3.\n"},
    };
    // The lambdas run in the loop below, so text 4 has its one fragment by then. The cases "twice"
    // and "beyond the count" rely on that, and text 3 must stay without fragments.
    m_Table.RegisterTextFragments(4, 1);
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        if (c.throws)
            EXPECT_THROW(c.call(), CGUIException) << c.name;
        else
            EXPECT_NO_THROW(c.call()) << c.name;
        // Exactly one line is expected, so a misuse must not be reported twice on its way up.
        ASSERT_EQ(m_Log.lines.size(), 1u) << c.name;
        EXPECT_EQ(m_Log.lines[0], "ERROR: " + c.message) << c.name;
    }
}

} // namespace
