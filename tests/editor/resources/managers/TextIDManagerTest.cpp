/*
 * Checks how the text manager keeps its text IDs, one text per language and the slots of the
 * framework's localisation table in step. A new text takes a free slot from 927 on and gets a
 * record in the existing languages; SetText changes the active language and its slot, and
 * SelectSet refills the slots from the chosen language. Further tests cover the file format, the
 * translation table with its attached views, and the preview fonts. The last fixture runs the
 * application object, because font fallback depends on the font IDs of an open project.
 */
#include "TextIDManager.h"

#include "CGUILocalisationHandler.h"
#include "CGUIModelItem.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGUIViewItemGeneratorText.h"
#include "ControlTestSupport.h"
#include "FontIDManager.h"
#include "HeadlessEditorTestSupport.h"
#include "IDManagerTestSupport.h"
#include "IDNotFoundException.h"
#include "IllegalResourceIDException.h"
#include "MemFile.h"
#include "MyGUI.h"
#include "Workspace.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace text_id_manager_test
{

using Heard = RecordingIDObserver::Heard_t;
// WriteIDs puts this between < and >, which gives the first line of the file that TextFile spells
// out.
const Qo_String HEADER_COMMENT("!-- QEV workspace file. Do not modify. --");

// Counts the localisation handler's notifications, the ones that make the
// framework's texts show their texts again.
class HandlerNotifications : public CGUIObserver
{
public:
    using CGUIObserver::OnNotification;
    // Counts calls of the overload without arguments; the using declaration above keeps the base
    // class's other overloads from being hidden by this one.
    void OnNotification() override { ++count; }
    int count = 0;
};

// A text file of the sets and of IDs that hold one text per set, in the
// order given; with a cut, the file ends after that many IDs.
std::string TextFile(const std::vector<std::string>& sets, const std::vector<std::string>& names,
                     size_t cutAfterIDs = std::string::npos)
{
    // Mirrors line by line what WriteIDs produces, as the test of the written file shows. Both
    // have to change together when the format does.
    std::vector<std::string> lines = {"<!-- QEV workspace file. Do not modify. -->", "<TextProperties>",
                                      "<FileVersion>23</FileVersion>",
                                      "<TextResourcePropertiesClassVersion>1</TextResourcePropertiesClassVersion>",
                                      "<NumberOfSets>" + std::to_string(sets.size()) + "</NumberOfSets>"};
    for (const std::string& set : sets)
    {
        lines.push_back("<ResourcePropertySet>");
        lines.push_back("<SetName>" + set + "</SetName>");
        lines.push_back("</ResourcePropertySet>");
    }
    lines.push_back("<IDManagerClassVersion>1</IDManagerClassVersion>");
    // Gives the full number of names even when the file is cut, so a cut file promises more IDs
    // than it holds.
    lines.push_back("<NumberOfIDs>" + std::to_string(names.size()) + "</NumberOfIDs>");
    lines.push_back("<IDnames>");
    for (size_t i = 0; i < names.size(); ++i)
    {
        // Leaves out this ID and the closing tags. With three names and a cut of 2, two IDs are
        // complete and the count still says 3. The default, npos, is a number that i does not
        // reach, so the file is written to its end.
        if (i == cutAfterIDs)
            return JoinedLines(lines);
        lines.push_back("<ID>" + names[i] + "</ID>");
        lines.push_back("<IDContent>");
        // The texts carry no language name and are told apart by their order alone. TXT_A in
        // German holds "TXT_A German".
        for (const std::string& set : sets)
            lines.push_back("<Text>" + names[i] + " " + set + "</Text>");
        lines.push_back("</IDContent>");
    }
    lines.push_back("</IDnames>");
    lines.push_back("</TextProperties>");
    return JoinedLines(lines);
}

// One row of the translation table as text: per column the item's text and
// its flags (e editable, s selectable), or "-" for the model's empty cell.
std::string RowText(const CGUITableModel& model, Qo_UInt32 row)
{
    // A row reads like "TXT_A(es) | A(s) | Ah(e)": ID, text in the reference language, text in the
    // active language.
    std::string text;
    for (Qo_UInt32 column = 0; column < model.GetColumnCount(); ++column)
    {
        const CGUIModelItem* pItem = model.GetItemAt(model.GetIndex(row, column));
        std::string cell = "-";
        // The model's empty cell is recognised by its value, which is no STRING; a cell with an
        // empty string shows as its flags alone, such as "(s)".
        if (pItem->GetValue().GetType() == CGUIValue::STRING)
            cell = ToUtf8(pItem->GetValue().ToString()) + "(" + (pItem->IsEditable() ? "e" : "") +
                   (pItem->IsSelectable() ? "s" : "") + ")";
        text += (column == 0 ? "" : " | ") + cell;
    }
    return text;
}

std::vector<std::string> TableText(const CGUITableModel& model)
{
    std::vector<std::string> rows;
    for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
        rows.push_back(RowText(model, row));
    return rows;
}

// Makes text cells and notes how many rows the model had when each was made.
class RowCountNotingGenerator : public CGUIViewItemGeneratorText
{
public:
    explicit RowCountNotingGenerator(std::vector<Qo_UInt32>& rowCounts) : m_RowCounts(rowCounts) {}
    CGUIViewItem* CreateViewItem(CGUITableView* pView, const CGUIViewIndex& index) override
    {
        // A row count below the final one means that the cell was made while the table was still
        // being filled. A view without a model counts as 0 rows.
        m_RowCounts.push_back(pView->GetModel() != nullptr ? pView->GetModel()->GetRowCount() : 0);
        return CGUIViewItemGeneratorText::CreateViewItem(pView, index);
    }

private:
    std::vector<Qo_UInt32>& m_RowCounts;
};

// Every test starts with fresh framework services, so the localisation
// table holds no dynamic texts; there is no open project.
class TextIDManagerTest : public ControlTest
{
protected:
    // Attached before a test adds a text, so the count can already be above zero when the test
    // body reaches its check; tests that compare it set it to 0 first.
    TextIDManagerTest() { Handler()->AddObserver(&m_HandlerNotifications); }

    static CGUILocalisationHandler* Handler() { return Registry()->GetLocalisationHandler(); }
    // What the framework would show for the ID. TextIn below reads the manager's own record
    // instead, and after a read from file the two differ until a language is selected.
    static std::string SlotText(int id) { return ToUtf8(Handler()->GetText(id)); }

    std::string TextIn(const char* set, const char* name)
    {
        auto& records = m_Texts.GetPropertyMap(Qo_String(set));
        const auto found = records.find(Qo_String(name));
        return found != records.end() ? ToUtf8(found->second.GetText()) : "<none>";
    }
    void Write(qev::MemFile& file)
    {
        // Not used by name: WriteIDs needs the writer to exist while it runs, so the declaration
        // must come first.
        CGUIStreamWriterXML writer;
        m_Texts.WriteIDs(&file, Qo_String("TextProperties"), HEADER_COMMENT);
    }
    // Puts the bytes into a memory file and has the manager read that, with a reader that lives
    // just as long as the call needs it.
    void Read(qev::TextIDManager& texts, const std::string& bytes)
    {
        qev::MemFile file(Qo_String("TextProperties.xml"));
        file.Write(bytes.data(), static_cast<unsigned>(bytes.size()));
        CGUIStreamReaderXML reader;
        texts.ReadIDs(&file, Qo_String("TextProperties"), HEADER_COMMENT);
    }

    HandlerNotifications m_HandlerNotifications;
    std::vector<Heard> m_Journal;
    // Constructed with m_Journal, which therefore has to be declared above it.
    RecordingIDObserver m_Observer{"o", m_Journal};
    qev::TextIDManager m_Texts;
};

TEST_F(TextIDManagerTest, ANewManagerShowsTheTwoStandardTextsInTheDefaultLanguage)
{
    EXPECT_EQ(ToUtf8(m_Texts.GetActiveSetName()), "Default");
    EXPECT_EQ(m_Texts.GetNumberOfSets(), 1u);
    EXPECT_EQ(ToUtf8(m_Texts.GetReferenceLanguage()), "Default");
    EXPECT_EQ(ToUtf8(m_Texts.GetActiveFont(0)), "FNT_DEFAULT");
    EXPECT_EQ(ToUtf8(m_Texts.GetActiveFont(1)), "FNT_DEFAULT");
    EXPECT_EQ(ToUtf8(m_Texts.GetIDName(-1)), "text string");
    EXPECT_EQ(ToUtf8(m_Texts.GetIDName(0)), "DUMMY_TEXT");
    // The two standard texts, -1 and 0, have names but do not count as user IDs, nor do they have
    // records in the language.
    EXPECT_EQ(m_Texts.GetNumberOfUserIDs(), 0u);
    EXPECT_TRUE(m_Texts.GetPropertyMap(Qo_String("Default")).empty());

    const CGUITableModel& table = *m_Texts.GetTranslationTableModel();
    ASSERT_EQ(table.GetColumnCount(), 3u);
    EXPECT_EQ(ToUtf8(table.GetColumnName(0)), "Text ID");
    // These two headings are set by text ID rather than as fixed words, unlike the first column's.
    EXPECT_EQ(table.GetColumnTextID(1), 511);
    EXPECT_EQ(table.GetColumnTextID(2), 510);
    m_Texts.UpdateTranslationTable();
    // The standard rows carry no texts and cannot be edited: the ID and reference cells can be
    // selected, the cell of the active language cannot even be selected.
    EXPECT_EQ(TableText(table), (std::vector<std::string>{"text string(s) | (s) | ()", "DUMMY_TEXT(s) | (s) | ()"}));
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(TextIDManagerTest, AddedTextsTakeTheFreeSlotsAndAreInEveryLanguage)
{
    // Made before the texts are added, so AddText has to write into a language that is not active.
    m_Texts.AddSet(Qo_String("German"), Qo_String(""));
    m_Texts.AddObserver(&m_Observer);
    EXPECT_EQ(m_Texts.AddText(Qo_String("Hello"), Qo_String("TXT_HELLO")), 927u);
    // An empty string is a text like any other: it is stored as it is and gets a slot, without
    // being replaced by "text not set".
    EXPECT_EQ(m_Texts.AddText(Qo_String(""), Qo_String("TXT_NEW")), 928u);
    EXPECT_EQ(SlotText(927), "Hello");
    for (const char* set : {"Default", "German"})
    {
        EXPECT_EQ(TextIn(set, "TXT_HELLO"), "Hello") << set;
        EXPECT_EQ(TextIn(set, "TXT_NEW"), "") << set;
    }
    EXPECT_EQ(m_Journal, (std::vector<Heard>{{"o", qev::KIND_TEXT, qev::CHANGE_ID_ADDED},
                                             {"o", qev::KIND_TEXT, qev::CHANGE_ID_ADDED}}));

    // A language made without a template shows that its texts are missing.
    m_Texts.AddSet(Qo_String("French"), Qo_String(""));
    EXPECT_EQ(TextIn("French", "TXT_HELLO"), "text not set");

    // A name in use is refused and its slot given back.
    EXPECT_THROW(m_Texts.AddText(Qo_String("Again"), Qo_String("TXT_HELLO")), qev::IllegalResourceIDException);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDManager::AddID: ID TXT_HELLO already exists.\n"}));
    EXPECT_EQ(TextIn("Default", "TXT_HELLO"), "Hello");
    // 927 and 928 are in use, so 929 shows that the refused call did not keep the slot it took.
    EXPECT_EQ(m_Texts.AddText(Qo_String("Next"), Qo_String("TXT_NEXT")), 929u);
    m_Texts.RemoveObserver(&m_Observer);
}

TEST_F(TextIDManagerTest, SetTextChangesTheActiveLanguageAndItsSlot)
{
    m_Texts.AddText(Qo_String("Hello"), Qo_String("TXT_HELLO"));
    // The copy is made before the change, so it keeps "Hello" and shows whether SetText touches
    // more than the active language.
    m_Texts.AddSet(Qo_String("German"), Qo_String("Default"));
    m_Texts.AddObserver(&m_Observer);
    // Starts the count afresh, so that the 1 below stands for SetText alone.
    m_HandlerNotifications.count = 0;

    EXPECT_TRUE(m_Texts.SetText(Qo_String("TXT_HELLO"), Qo_String("Hi")));
    EXPECT_EQ(TextIn("Default", "TXT_HELLO"), "Hi");
    EXPECT_EQ(TextIn("German", "TXT_HELLO"), "Hello");
    EXPECT_EQ(SlotText(927), "Hi");
    EXPECT_EQ(m_HandlerNotifications.count, 1);
    EXPECT_EQ(m_Journal, (std::vector<Heard>{{"o", qev::KIND_TEXT, qev::CHANGE_ID_MODIFIED}}));

    // A name without an ID leaves every language, the slots and the
    // observers alone.
    m_Journal.clear();
    EXPECT_THROW(m_Texts.SetText(Qo_String("TXT_NONE"), Qo_String("x")), qev::IDNotFoundException);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDManager::GetID: No ID for name 'TXT_NONE' found.\n"}));
    EXPECT_EQ(TextIn("Default", "TXT_NONE"), "<none>");
    EXPECT_TRUE(m_Journal.empty());
    // Still 1 from the successful call: the lookup of the name fails before the handler is told
    // anything.
    EXPECT_EQ(m_HandlerNotifications.count, 1);
    m_Texts.RemoveObserver(&m_Observer);
}

TEST_F(TextIDManagerTest, AFrameworkTextOfATextIDShowsTheSelectedLanguage)
{
    const int id = static_cast<int>(m_Texts.AddText(Qo_String("Hello"), Qo_String("TXT_HELLO")));
    m_Texts.AddSet(Qo_String("German"), Qo_String("Default"));
    // SetText writes to the active language, so German has to be selected before its text is
    // changed.
    m_Texts.SelectSet(Qo_String("German"));
    m_Texts.SetText(Qo_String("TXT_HELLO"), Qo_String("Hallo"));
    auto* pOwner = new CGUIObject(Root(), 0.0f, 0.0f, 100.0f, 20.0f, ObjectHandle_t(9));
    // Built from the ID and not from a string, so what it shows comes from the localisation table.
    CGUIText text(pOwner, id, 0.0f, 0.0f, true);
    EXPECT_EQ(ToUtf8(text.GetText()), "Hallo");
    m_Texts.SelectSet(Qo_String("Default"));
    // Nothing is called on the text object in between: selecting a language is enough to make it
    // show the other text.
    EXPECT_EQ(ToUtf8(text.GetText()), "Hello");
}

TEST_F(TextIDManagerTest, RemoveTextTakesOnlyProjectTexts)
{
    struct Case
    {
        const char* name;
        bool result;
        std::vector<std::string> log;
    };
    // RemoveText answers false instead of throwing. Each refusal leaves two lines, the reason from
    // RemoveID and then the one from RemoveText, which caught the exception.
    const Case cases[] = {
        {"DUMMY_TEXT", false,
         {"ERROR: IDManager::RemoveID: ID DUMMY_TEXT is not an application ID.\n",
          "ERROR: TextIDManager::RemoveText: Caught an exception. Wrong ID?\n"}},
        {"TXT_NONE", false,
         {"ERROR: IDManager::RemoveID: No ID TXT_NONE found.\n",
          "ERROR: TextIDManager::RemoveText: Caught an exception. Wrong ID?\n"}},
        {"TXT_A", true, {}},
    };
    m_Texts.AddText(Qo_String("a"), Qo_String("TXT_A"));
    m_Texts.AddText(Qo_String("b"), Qo_String("TXT_B"));
    // German gets copies of both texts, so a removal has to clean a language that is not active as
    // well.
    m_Texts.AddSet(Qo_String("German"), Qo_String("Default"));
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_EQ(m_Texts.RemoveText(Qo_String(c.name)), c.result) << c.name;
        EXPECT_EQ(m_Log.lines, c.log) << c.name;
        // Checked after each case: neither a refusal nor the removal of TXT_A may touch the
        // neighbouring text.
        EXPECT_EQ(TextIn("German", "TXT_B"), "b") << c.name;
    }
    EXPECT_FALSE(m_Texts.HasName(Qo_String("TXT_A")));
    EXPECT_TRUE(m_Texts.HasName(Qo_String("DUMMY_TEXT")));
    for (const char* set : {"Default", "German"})
        EXPECT_EQ(TextIn(set, "TXT_A"), "<none>") << set;
    // The slot is free again, and the next text takes it.
    EXPECT_EQ(m_Texts.AddText(Qo_String("c"), Qo_String("TXT_C")), 927u);
}

TEST_F(TextIDManagerTest, TheReferenceLanguageMustNameALanguage)
{
    struct Case
    {
        const char* name;
        const char* reference;
        std::vector<std::string> log;
    };
    // The cases build on one another. Naming the current reference again is accepted silently, and
    // an unknown language leaves German in place with a trace line but no exception. The last case
    // goes back to Default.
    const Case cases[] = {
        {"German", "German", {}},
        {"German", "German", {}},
        {"Klingon", "German", {"ERROR: TextIDManager::SetReferenceLanguage: Language 'Klingon' does not exist.\n"}},
        {"Default", "Default", {}},
    };
    m_Texts.AddSet(Qo_String("German"), Qo_String(""));
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        m_Texts.SetReferenceLanguage(Qo_String(c.name));
        EXPECT_EQ(ToUtf8(m_Texts.GetReferenceLanguage()), c.reference) << c.name;
        EXPECT_EQ(m_Log.lines, c.log) << c.name;
    }
}

TEST_F(TextIDManagerTest, TheFileHoldsOneTextPerLanguageInNameOrder)
{
    // Added in the order Zulu, Alpha, with Default there from the start. The file lists them as
    // Alpha, Default, Zulu, so the order follows the names and not the time of adding.
    m_Texts.AddSet(Qo_String("Zulu"), Qo_String(""));
    m_Texts.AddSet(Qo_String("Alpha"), Qo_String(""));
    // Stored in the three languages alike; the two SetText calls below then change Zulu and Alpha,
    // and Default keeps "hello".
    m_Texts.AddText(Qo_String("hello"), Qo_String("TXT_HELLO"));
    m_Texts.SelectSet(Qo_String("Zulu"));
    m_Texts.SetText(Qo_String("TXT_HELLO"), Qo_String("sawubona"));
    m_Texts.SelectSet(Qo_String("Alpha"));
    // Holds characters with a meaning in XML. They have to appear escaped in the file and
    // unescaped after reading.
    m_Texts.SetText(Qo_String("TXT_HELLO"), Qo_String("a & <b>"));
    qev::MemFile file(Qo_String("TextProperties.xml"));
    Write(file);
    const std::vector<std::string> lines = FileLines(file);
    // The three Text lines follow the order of the set names above them. This position is the link
    // between a text and its language, so both lists must be written in the same order.
    const std::vector<std::string> expected = {
        "<!-- QEV workspace file. Do not modify. -->",
        "<TextProperties>",
        "<FileVersion>23</FileVersion>",
        "<TextResourcePropertiesClassVersion>1</TextResourcePropertiesClassVersion>",
        "<NumberOfSets>3</NumberOfSets>",
        "<ResourcePropertySet>",
        "<SetName>Alpha</SetName>",
        "</ResourcePropertySet>",
        "<ResourcePropertySet>",
        "<SetName>Default</SetName>",
        "</ResourcePropertySet>",
        "<ResourcePropertySet>",
        "<SetName>Zulu</SetName>",
        "</ResourcePropertySet>",
        "<IDManagerClassVersion>1</IDManagerClassVersion>",
        "<NumberOfIDs>1</NumberOfIDs>",
        "<IDnames>",
        "<ID>TXT_HELLO</ID>",
        "<IDContent>",
        "<Text>a &amp; &lt;b&gt;</Text>",
        "<Text>hello</Text>",
        "<Text>sawubona</Text>",
        "</IDContent>",
        "</IDnames>",
        "</TextProperties>"};
    EXPECT_EQ(lines, expected);

    // Read back after the project closed, the texts are the same.
    m_Texts.Reset();
    CGUIStreamReaderXML reader;
    m_Texts.ReadIDs(&file, Qo_String("TextProperties"), HEADER_COMMENT);
    EXPECT_EQ(m_Texts.GetID(Qo_String("TXT_HELLO"), false), 927);
    EXPECT_EQ(TextIn("Alpha", "TXT_HELLO"), "a & <b>");
    EXPECT_EQ(TextIn("Default", "TXT_HELLO"), "hello");
    EXPECT_EQ(TextIn("Zulu", "TXT_HELLO"), "sawubona");
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(TextIDManagerTest, ReadTextsGetEmptySlotsThatTheSelectedLanguageFills)
{
    // Names in falling order, so that slots given by name would show: TXT_E comes first in the
    // file and gets 927, TXT_A comes last and gets 931.
    const std::vector<std::string> names = {"TXT_E", "TXT_D", "TXT_C", "TXT_B", "TXT_A"};
    Read(m_Texts, TextFile({"Default", "German"}, names));
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(ToUtf8(m_Texts.GetIDName(927 + i)), names[i]) << i;
        // The slot exists already, though its text is still empty; the texts themselves lie in the
        // language records until SelectSet.
        EXPECT_TRUE(Handler()->IsValidTextID(927 + i)) << i;
        EXPECT_EQ(SlotText(927 + i), "") << i;
    }
    // The five slots are taken: the next text goes after them.
    EXPECT_EQ(Handler()->AddDynamicText(Qo_String("other")), 932);
    // Taken from the handler directly, so no manager would free it; it is given back here by hand.
    Handler()->FreeDynamicText(932);

    m_HandlerNotifications.count = 0;
    m_Texts.SelectSet(Qo_String("German"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(SlotText(927 + i), names[i] + " German") << i;
    // One notification for the whole change of language, not one for each of the five slots.
    EXPECT_EQ(m_HandlerNotifications.count, 1);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(TextIDManagerTest, ReadingIntoAManagerWithTextsGivesTheirSlotsBackFirst)
{
    // The two old texts hold 927 and 928. The read must free them before it hands out slots, or
    // TXT_NEW would get 929.
    m_Texts.AddText(Qo_String("old 1"), Qo_String("TXT_OLD_1"));
    m_Texts.AddText(Qo_String("old 2"), Qo_String("TXT_OLD_2"));
    Read(m_Texts, TextFile({"Default"}, {"TXT_NEW"}));
    EXPECT_EQ(m_Texts.GetID(Qo_String("TXT_NEW"), false), 927);
    EXPECT_FALSE(m_Texts.HasName(Qo_String("TXT_OLD_1")));
    // 928 was given back and is free: the next text takes it.
    EXPECT_EQ(m_Texts.AddText(Qo_String("x"), Qo_String("TXT_X")), 928u);
}

TEST_F(TextIDManagerTest, ACutFileIsRefusedAndTheTextsReadKeepTheirSlots)
{
    // The file announces three IDs and ends after two complete ones, so the read fails while
    // looking for the third.
    EXPECT_THROW(Read(m_Texts, TextFile({"Default"}, {"TXT_A", "TXT_B", "TXT_C"}, 2)), CGUIStreamingException);
    EXPECT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Texts.GetNumberOfUserIDs(), 2u);
    // 927 and 928 stay with the two texts that were read, so a text added past the manager gets
    // 929.
    EXPECT_EQ(Handler()->AddDynamicText(Qo_String("other")), 929);
    // Closing the project gives back exactly the slots the texts took.
    m_Texts.Reset();
    // 929 does not belong to the manager. A reset that freed slots by range instead of by its own
    // IDs would lose this text.
    EXPECT_EQ(SlotText(929), "other");
    EXPECT_EQ(m_Texts.AddText(Qo_String("x"), Qo_String("TXT_X")), 927u);
}

TEST_F(TextIDManagerTest, ResetLeavesTheManagerAsNewAndFreesTheSlots)
{
    m_Texts.AddText(Qo_String("a"), Qo_String("TXT_A"));
    m_Texts.AddText(Qo_String("b"), Qo_String("TXT_B"));
    m_Texts.AddSet(Qo_String("German"), Qo_String("Default"));
    // From here on each setting is moved away from its start value, so that the checks after Reset
    // would notice one left behind.
    m_Texts.SetReferenceLanguage(Qo_String("German"));
    m_Texts.SetActiveFont(0, Qo_String("FNT_A"));
    m_Texts.SetActiveFont(1, Qo_String("FNT_B"));
    m_Texts.UpdateTranslationTable();
    // Attached last, so the journal holds what Reset reports and nothing of the setup.
    m_Texts.AddObserver(&m_Observer);

    m_Texts.Reset();
    EXPECT_EQ(m_Texts.GetNumberOfUserIDs(), 0u);
    EXPECT_TRUE(m_Texts.HasName(Qo_String("DUMMY_TEXT")));
    EXPECT_EQ(m_Texts.GetSetNames(), (std::vector<Qo_String>{Qo_String("Default")}));
    EXPECT_EQ(ToUtf8(m_Texts.GetReferenceLanguage()), "Default");
    EXPECT_EQ(ToUtf8(m_Texts.GetActiveFont(0)), "FNT_DEFAULT");
    EXPECT_EQ(ToUtf8(m_Texts.GetActiveFont(1)), "FNT_DEFAULT");
    // The table is empty, without even the two standard rows; they come back with the next
    // UpdateTranslationTable.
    EXPECT_EQ(m_Texts.GetTranslationTableModel()->GetRowCount(), 0u);
    // One notification for the whole reset, although two texts went.
    EXPECT_EQ(m_Journal, (std::vector<Heard>{{"o", qev::KIND_TEXT, qev::CHANGE_ID_REMOVED}}));
    EXPECT_EQ(m_Texts.AddText(Qo_String("c"), Qo_String("TXT_C")), 927u);
    m_Texts.RemoveObserver(&m_Observer);
}

TEST_F(TextIDManagerTest, TheTranslationTableListsTheActiveTextsByNameBesideTheReference)
{
    // Added before TXT_A, so it has the lower slot; the table still lists TXT_A first, because the
    // user rows are sorted by name.
    m_Texts.AddText(Qo_String("B"), Qo_String("TXT_B"));
    m_Texts.AddText(Qo_String("A"), Qo_String("TXT_A"));
    m_Texts.AddSet(Qo_String("German"), Qo_String("Default"));
    m_Texts.SelectSet(Qo_String("German"));
    m_Texts.SetText(Qo_String("TXT_A"), Qo_String("Ah"));
    // Adding a language does not select it: German stays the active one for the cases below.
    m_Texts.AddSet(Qo_String("Gone"), Qo_String("Default"));

    struct Case
    {
        const char* reference;
        // The removal has to follow, since SetReferenceLanguage refuses a name that no language
        // has. The reference then keeps the name of the removed language, and its column shows
        // empty texts.
        bool bRemoveReference; // the language goes after it became the reference
        std::vector<std::string> userRows;
    };
    const Case cases[] = {
        {"Default", false, {"TXT_A(es) | A(s) | Ah(e)", "TXT_B(es) | B(s) | B(e)"}},
        {"German", false, {"TXT_A(es) | Ah(s) | Ah(e)", "TXT_B(es) | B(s) | B(e)"}},
        {"Gone", true, {"TXT_A(es) | (s) | Ah(e)", "TXT_B(es) | (s) | B(e)"}},
    };
    for (const Case& c : cases)
    {
        m_Texts.SetReferenceLanguage(Qo_String(c.reference));
        if (c.bRemoveReference)
            m_Texts.RemoveSet(Qo_String(c.reference));
        m_Texts.UpdateTranslationTable();
        // The standard rows do not depend on the reference language, so they are the same in the
        // three cases.
        std::vector<std::string> expected = {"text string(s) | (s) | ()", "DUMMY_TEXT(s) | (s) | ()"};
        expected.insert(expected.end(), c.userRows.begin(), c.userRows.end());
        EXPECT_EQ(TableText(*m_Texts.GetTranslationTableModel()), expected) << c.reference;
        EXPECT_EQ(ToUtf8(m_Texts.GetReferenceLanguage()), c.reference) << c.reference;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(TextIDManagerTest, TheViewsAreAttachedAgainAfterARefillInTheirOrder)
{
    m_Texts.AddText(Qo_String("a"), Qo_String("TXT_A"));
    CGUITableModel& table = *m_Texts.GetTranslationTableModel();
    auto* pFirst = new CGUITableView(Root(), 0.0f, 0.0f, 200.0f, 100.0f, ObjectHandle_t(7));
    auto* pSecond = new CGUITableView(Root(), 0.0f, 100.0f, 200.0f, 100.0f, ObjectHandle_t(8));
    std::vector<Qo_UInt32> rowCounts;
    pFirst->AddColumn(0, 100.0f, 10.0f, CGUITableView::TRIGGER_CLICK, 0);
    // The generator sits on the first view alone, so the row counts noted are those of its cells
    // and not of the second view's.
    pFirst->SetColumnViewItemGenerator(0, new RowCountNotingGenerator(rowCounts));
    // Attached in the opposite order of their creation, so that the order checked below can come
    // only from the attaching.
    table.AttachView(pSecond);
    table.AttachView(pFirst);
    // Drops what attaching the view may have noted, leaving the refill alone to be measured.
    rowCounts.clear();
    m_Texts.UpdateTranslationTable();
    // Each view made its cells once, when the table was full.
    EXPECT_EQ(rowCounts, (std::vector<Qo_UInt32>{3, 3, 3}));
    ASSERT_EQ(table.GetViewCount(), 2u);
    EXPECT_EQ(table.GetView(0), pSecond);
    EXPECT_EQ(table.GetView(1), pFirst);
    EXPECT_EQ(pFirst->GetRowCount(), 3u);
    EXPECT_EQ(pSecond->GetRowCount(), 3u);

    // A project file without the active language's set: the refill fails,
    // and the views are back all the same.
    Read(m_Texts, TextFile({"German"}, {"TXT_A"}));
    m_Log.lines.clear();
    EXPECT_THROW(m_Texts.UpdateTranslationTable(), qev::InvalidSetNameException);
    EXPECT_EQ(m_Log.lines,
              (std::vector<std::string>{"ERROR: IDSetManager::GetPropertyMap: No set with name 'Default' found.\n"}));
    // The views must be attached again on the way out of the failed refill too, in the same order
    // and with their model set.
    EXPECT_EQ(table.GetViewCount(), 2u);
    EXPECT_EQ(table.GetView(0), pSecond);
    EXPECT_EQ(pFirst->GetModel(), &table);
}

TEST_F(TextIDManagerTest, WithoutAnOpenProjectTheStoredFontsAreTheActiveOnes)
{
    struct Case
    {
        int type;
        const char* font;
        const char* primary;
        const char* reference;
    };
    // Type 0 is the primary font and type 1 the reference font, and they are stored apart. Other
    // types change neither of them and are answered by an empty name. The fonts named here are
    // registered nowhere in this test, and without an open project they are returned as they were
    // set.
    const Case cases[] = {
        {0, "FNT_A", "FNT_A", "FNT_DEFAULT"},
        {1, "FNT_B", "FNT_A", "FNT_B"},
        {2, "FNT_C", "FNT_A", "FNT_B"},
        {-1, "FNT_D", "FNT_A", "FNT_B"},
    };
    for (const Case& c : cases)
    {
        m_Texts.SetActiveFont(c.type, Qo_String(c.font));
        EXPECT_EQ(ToUtf8(m_Texts.GetActiveFont(0)), c.primary) << c.font;
        EXPECT_EQ(ToUtf8(m_Texts.GetActiveFont(1)), c.reference) << c.font;
        EXPECT_EQ(ToUtf8(m_Texts.GetActiveFont(c.type)), c.type == 0 || c.type == 1 ? c.font : "") << c.font;
    }
}

// The application object with its workspace, whose font IDs decide which
// preview fonts exist.
class TextFontsOfAProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        // Attached after the editor and the application object are built, so m_Log holds nothing
        // of what their start may trace.
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
        qev::FontIDManager* pFonts = m_pGui->GetWorkspace()->GetFontIDM();
        // The names are registered out of order: FNT_A has the highest number and FNT_Z the last
        // name. This tells a fallback by name, which gives FNT_Z, from one by number, which would
        // give FNT_A.
        pFonts->AddID(8, Qo_String("FNT_B"), false);
        pFonts->AddID(9, Qo_String("FNT_Z"), false);
        pFonts->AddID(10, Qo_String("FNT_A"), false);
    }
    void TearDown() override
    {
        // Has to come before the resets below, while the editor and its trace are still there. The
        // application object then goes before the editor it was built on.
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
        m_pGui.reset();
        m_pEditor.reset();
    }

    qev::TextIDManager& Texts() { return *m_pGui->GetWorkspace()->GetTextIDM(); }

    LogCapture m_Log;
    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
};

TEST_F(TextFontsOfAProjectTest, AFontTheProjectLacksGivesWayToItsLastFontName)
{
    // In this order: each case's log shows what the one before stored.
    struct Case
    {
        // The reference font set before, if any.
        const char* reference;
        int type;
        const char* result;
        std::vector<std::string> log;
    };
    // A lookup that fails leaves the line from GetID and yields FNT_Z. For type 1 the fallback is
    // stored as well: FNT_GONE is reported once, and the next query finds FNT_Z without a trace
    // line. For type 2 nothing is stored, so the name looked up is empty.
    const Case cases[] = {
        // No font of its own: the fallback is returned and not kept...
        {nullptr, 2, "FNT_Z", {"ERROR: IDManager::GetID: No ID for name '' found.\n"}},
        // ...the reference font starts as the default font, which the editor
        // knows from its start...
        {nullptr, 1, "FNT_DEFAULT", {}},
        // ...a font the project lacks is replaced by the fallback...
        {"FNT_GONE", 1, "FNT_Z", {"ERROR: IDManager::GetID: No ID for name 'FNT_GONE' found.\n"}},
        // ...which is found from then on.
        {nullptr, 1, "FNT_Z", {}},
        {nullptr, 0, "FNT_A", {}},
    };
    qev::TextIDManager& texts = Texts();
    // Gives the primary font a name that the project has, which the last case expects back
    // unchanged.
    texts.SetActiveFont(0, Qo_String("FNT_A"));
    for (const Case& c : cases)
    {
        if (c.reference != nullptr)
            texts.SetActiveFont(1, Qo_String(c.reference));
        // Cleared after the font is set, so the lines compared below come from GetActiveFont
        // alone.
        m_Log.lines.clear();
        EXPECT_EQ(ToUtf8(texts.GetActiveFont(c.type)), c.result) << c.type;
        EXPECT_EQ(m_Log.lines, c.log) << c.type;
    }
}

} // namespace text_id_manager_test
