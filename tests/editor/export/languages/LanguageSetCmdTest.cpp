/*
 * Runs the commands behind the language export and import dialogs against a real text manager and
 * the registered dialog windows. The fixture prepares two languages and the dialogs' controls; a
 * test sets the controls, runs a command and compares the files, message boxes, log lines and
 * texts it leaves. A return value of true from RunInDialog means that the command kept its dialog
 * open, which it does when it has to ask for something. The table parser and the extension rule
 * are tested without the fixture, on plain strings. Several tests run their cases on one project,
 * so a later case may build on the texts of an earlier one.
 */
#include "../../project/OpenEditorTestSupport.h"

#include "CGUIBaseCheckBox.h"
#include "CGUICheckBox.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "DialogManager.h"
#include "ExportLanguageSetCmd.h"
#include "FileException.h"
#include "ImportLanguageSetCmd.h"
#include "LanguageTableParser.h"
#include "SelectUserLanguageCmd.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowExportLanguageDialogCmd.h"
#include "ShowImportLanguageDialogCmd.h"
#include "TextIDManager.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The language dialogs' controls stand in their registered windows, under
// the object IDs the commands read.
class LanguageSetCmdTest : public OpenEditorTest
{
protected:
    // The order matters: the texts exist before German is made from the first language, so German
    // starts with copies of both, and the dialogs are built last because the export list is filled
    // from the set names. TXT_QUOTE is never translated, so its German text equals the original.
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        LoadNumberedTexts();
        qev::TextIDManager& texts = Texts();
        m_First = Utf8Text(ToUtf8(texts.GetActiveSetName()));
        texts.AddText(Utf8Text("Hello"), Utf8Text("TXT_HELLO"));
        // The text contains both the separator and quotation marks, the two things a table cell
        // has to protect.
        texts.AddText(Utf8Text("Say \"yes\"; or no"), Utf8Text("TXT_QUOTE"));
        texts.AddSet(Utf8Text("German"), m_First);
        // SetText writes into the selected language, so German is selected for the one translation
        // and the first language is made active again afterwards.
        texts.SelectSet(Utf8Text("German"));
        texts.SetText(Utf8Text("TXT_HELLO"), Utf8Text("Hallo"));
        texts.SelectSet(m_First);
        BuildExportDialog();
        BuildImportDialog();
        // Drops what the preparation logged, so tests can compare the whole log.
        m_Log.lines.clear();
    }

    qev::TextIDManager& Texts() { return *Workspace().GetTextIDM(); }
    qev::DialogManager& Dialogs() { return *m_pGui->GetDialogManager(); }
    // Null if there is no such window or if it is not a composite object; callers check before
    // they use it.
    CGUICompositeObject* Window(Qo_Int32 id) { return dynamic_cast<CGUICompositeObject*>(Dialogs().GetDialogWindow(id)); }

    // The windows' own controls, under the object IDs the commands read.
    template <typename T>
    T* Control(ObjectHandle_t id)
    {
        // A missing control or one of another type fails the test with its ID but does not stop
        // it, and null is returned.
        auto* pControl = dynamic_cast<T*>(m_pGui->GetObjectByID(id, false));
        EXPECT_NE(pControl, nullptr) << id;
        return pControl;
    }
    void BuildExportDialog()
    {
        m_pExportOne = Control<CGUIBaseCheckBox>(298);
        m_pExportLanguages = Control<CGUIComboBox>(301);
        m_pExportPath = Control<CGUIInputField>(302);
        // The names are kept beside the combo box in the same order, so that SelectItem can turn a
        // text into an index.
        for (const Qo_String& name : Texts().GetSetNames())
            m_ExportItems.push_back(ToUtf8(name));
        Refill(m_pExportLanguages);
    }
    void BuildImportDialog()
    {
        m_pImportAll = Control<CGUIBaseCheckBox>(290);
        m_pImportLanguages = Control<CGUIComboBox>(291);
        m_pImportPath = Control<CGUIInputField>(292);
        for (const char* pName : {"German", "French"})
            m_ImportItems.push_back(pName);
        Refill(m_pImportLanguages);
    }
    // The combo box's items again, none selected.
    void Refill(CGUIComboBox* pBox)
    {
        pBox->RemoveAllItems();
        // The list is picked by comparing the pointer with the export box, so that member must be
        // set before Refill is called; any other box gets the import items.
        for (const std::string& item : pBox == m_pExportLanguages ? m_ExportItems : m_ImportItems)
            pBox->AddItem(Utf8Text(item), false);
    }
    // Selects the item with this text. A text that is not in the list, such as the empty one in
    // the cases below, leaves the selection as it was, so call Refill first where nothing may be
    // selected.
    void SelectItem(CGUIComboBox* pBox, const std::string& text)
    {
        const std::vector<std::string>& items = pBox == m_pExportLanguages ? m_ExportItems : m_ImportItems;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == text)
                pBox->SetSelection(static_cast<int>(i));
        // What a choice queues switches the texts window's language, which
        // these tests leave alone.
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
    }

    // Runs the command of a dialog shown modal; whether the dialog is still
    // open afterwards.
    template <class TCommand>
    bool RunInDialog(TCommand& command, Qo_Int32 dialogID)
    {
        // IsModal is asked after the command and before HideDialog, since hiding would make the
        // answer useless. Hiding an open dialog here lets the next case start from a closed one.
        Dialogs().ShowDialog(dialogID, 4, 1, 0);
        command.Do();
        const bool bOpen = Dialogs().IsModal(dialogID);
        Dialogs().HideDialog(dialogID);
        return bOpen;
    }
    std::string TextOfLanguage(const std::string& language, const std::string& name)
    {
        const auto& records = Texts().GetPropertyMap(Utf8Text(language));
        const auto found = records.find(Utf8Text(name));
        return found != records.end() ? ToUtf8(found->second.GetText()) : "<none>";
    }

    Qo_String m_First;
    CGUIBaseCheckBox* m_pExportOne = nullptr;
    CGUIComboBox* m_pExportLanguages = nullptr;
    CGUIInputField* m_pExportPath = nullptr;
    CGUIBaseCheckBox* m_pImportAll = nullptr;
    CGUIComboBox* m_pImportLanguages = nullptr;
    CGUIInputField* m_pImportPath = nullptr;
    std::vector<std::string> m_ExportItems;
    std::vector<std::string> m_ImportItems;
};

// The ending is compared with its dot and with case: "texts.TXT" and plain "csv" both get another
// extension. A wrong extension is kept and the right one is added behind it, as in
// "texts.lng.csv", and a dot in a folder name does not count.
TEST(ExportLanguageSetCmdExtensionTest, TheExtensionIsAppendedUnlessItIsAnAcceptedOne)
{
    struct Case
    {
        const char* path;
        bool oneLanguage;
        const char* expected;
    };
    const Case cases[] = {
        {"texts.TXT", true, "texts.TXT.lng"}, {"texts.txt", true, "texts.txt"}, {"texts", true, "texts.lng"},
        {"texts.lng", true, "texts.lng"},     {"texts.lng", false, "texts.lng.csv"}, {"a.csv", false, "a.csv"},
        {"csv", false, "csv.csv"},            {"d.b/file", true, "d.b/file.lng"},
    };
    for (const Case& c : cases)
    {
        // One language may go out as .lng or .txt, a table only as .csv, so the same path
        // "texts.lng" is accepted once and extended once.
        const Qo_String corrected =
            c.oneLanguage ? qev::ExportLanguageSetCmd::CorrectExtension(Qo_String(c.path), ".lng", {".lng", ".txt"})
                          : qev::ExportLanguageSetCmd::CorrectExtension(Qo_String(c.path), ".csv", {".csv"});
        EXPECT_EQ(ToUtf8(corrected), c.expected) << c.path;
    }
}

// A language file holds only the texts, one a line and unquoted, so the order of the lines is what
// ties them to their IDs. The table names the IDs and languages and puts each text in quotation
// marks, with inner ones doubled. Both start with the UTF-8 byte order mark and end their lines
// with CR LF.
TEST_F(LanguageSetCmdTest, OneLanguageGoesOutAsALanguageFileAndAllAsATable)
{
    struct Case
    {
        const char* name;
        bool one;
        const char* language;
        const char* path;
        const char* file;
        std::string bytes;
    };
    const std::string first = ToUtf8(m_First);
    const Case cases[] = {
        {"one language", true, "German", "out", "out.lng", "\xEF\xBB\xBFHallo\r\nSay \"yes\"; or no\r\n"},
        {"all languages", false, "", "table.txt", "table.txt.csv",
         "\xEF\xBB\xBFT175;" + first + ";German\r\nTXT_HELLO;\"Hello\";\"Hallo\"\r\nTXT_QUOTE;\"Say \"\"yes\"\"; or "
                                        "no\";\"Say \"\"yes\"\"; or no\"\r\n"},
    };
    for (const Case& c : cases)
    {
        m_pExportOne->SetSelected(c.one);
        // The second case names no language: the table takes them all, whatever the box shows.
        SelectItem(m_pExportLanguages, c.language);
        m_pExportPath->SetText(TextOf(c.path));
        qev::ExportLanguageSetCmd command;
        EXPECT_FALSE(RunInDialog(command, 297)) << c.name;
        // The command reports the corrected path, with the extension added, and not the text of
        // the input field.
        EXPECT_EQ(ToUtf8(command.GetFilePath()), PathOf(c.file)) << c.name;
        EXPECT_EQ(ReadFile(c.file), c.bytes) << c.name;
    }
}

// The path and, for a single language, the selection are required. Each lack brings up one box of
// its own, writes nothing and leaves the dialog open so that the user can complete it.
TEST_F(LanguageSetCmdTest, AnExportWithoutPathOrLanguageAsksAndKeepsTheDialogOpen)
{
    struct Case
    {
        const char* name;
        std::string path;
        bool selectLanguage;
        std::string box;
    };
    const Case cases[] = {
        {"no path", "", true, Box("", "T174")},
        {"no language", "out", false, Box("", "T173")},
    };
    for (const Case& c : cases)
    {
        m_pExportOne->SetSelected(true);
        // Clears the selection the case before made; without this the second case would still have
        // a language.
        Refill(m_pExportLanguages);
        if (c.selectLanguage)
            SelectItem(m_pExportLanguages, m_ExportItems[0]);
        m_pExportPath->SetText(c.path.empty() ? Qo_String() : TextOf(c.path));
        qev::ExportLanguageSetCmd command;
        EXPECT_TRUE(RunInDialog(command, 297)) << c.name;
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box}) << c.name;
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "out.lng")) << c.name;
    }
    // A file that cannot be created leaves the command, the dialog open.
    MakeFolder("taken.lng");
    // A folder already has the name, and its extension is an accepted one, so the path is not
    // changed and creating the file must fail.
    SelectItem(m_pExportLanguages, m_ExportItems[0]);
    m_pExportPath->SetText(TextOf("taken.lng"));
    qev::ExportLanguageSetCmd command;
    // Do is called directly here because the exception leaves it before any dialog state could be
    // asked.
    EXPECT_THROW(command.Do(), FileException);
}

TEST(LanguageTableParserTest, RowsAreSplitIntoTheHeadersLanguages)
{
    struct Case
    {
        const char* name;
        std::string separator;
        std::string row;
        std::vector<std::string> texts;
        std::vector<std::string> log;
    };
    const std::string less = "ERROR: There are less items read than languages exist.\n";
    const std::string more = "ERROR: There are more items read than languages exist.\n";
    const Case cases[] = {
        {"two quoted texts", ";", "ID_A;\"a\";\"b\"", {"a", "b"}, {}},
        {"an empty first cell", ";", "ID_A;;\"b\"", {"", "b"}, {}},
        {"one separator", ";", "ID_A;", {"???", "???"}, {less}},
        {"one text", ";", "ID_A;\"a\"", {"a", "???"}, {less}},
        {"four texts", ";", "ID_A;\"a\";\"b\";\"c\";\"d\"", {"a", "b"}, {more}},
        {"a separator inside quotes", ";", "ID_A;\"x;y\";\"z\"", {"x;y", "z"}, {}},
        {"doubled quotes", ";", "ID_A;\"say \"\"hi\"\"\";\"\"", {"say \"hi\"", ""}, {}},
        {"unquoted cells", ";", "ID_A;plain;text", {"plain", "text"}, {}},
        {"a longer separator", "||", "ID_A||\"a|b\"||\"c\"", {"a|b", "c"}, {}},
        {"CR LF and UTF-8", ";", "ID_A;\"\xC3\xA4\";\"\xE2\x82\xAC\"\r", {"\xC3\xA4", "\xE2\x82\xAC"}, {}},
    };
    for (const Case& c : cases)
    {
        // The header ends in CR LF and the row in a bare LF, so both line ends are read in each
        // case. The last case adds its own CR, which must not become part of the text.
        const std::string file = "\xEF\xBB\xBFID" + c.separator + "en" + c.separator + "de\r\n" + c.row + "\n";
        LogCapture log;
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
        qev::LanguageTableParser::Table_t table;
        const bool bRead = qev::LanguageTableParser::Parse(file.data(), static_cast<unsigned>(file.size()),
                                                           Qo_String(c.separator.c_str()), table);
        // The observer is removed before the first assertion: a fatal one returns from the test,
        // and the trace would be left with a pointer to a destroyed log.
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
        ASSERT_TRUE(bRead) << c.name;
        ASSERT_EQ(table.languages.size(), 2u) << c.name;
        EXPECT_EQ(ToUtf8(table.languages[0]), "en") << c.name;
        ASSERT_EQ(table.idNames.size(), 1u) << c.name;
        EXPECT_EQ(ToUtf8(table.idNames[0]), "ID_A") << c.name;
        std::vector<std::string> texts;
        // The texts are stored by language first and by row second, so one row gives one entry in
        // each language.
        for (const auto& language : table.texts)
        {
            ASSERT_EQ(language.size(), 1u) << c.name;
            texts.push_back(ToUtf8(language[0]));
        }
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(log.lines, c.log) << c.name;
    }
}

// Parse returns false only where the header names no language. Anything wrong further on costs a
// column or a row and a log line, and the rest is still read. A header without rows is a valid
// table.
TEST(LanguageTableParserTest, BadHeadersAndRowsAreRefusedOrSkipped)
{
    struct Case
    {
        const char* name;
        std::string file;
        bool read;
        std::vector<std::string> languages;
        std::vector<std::string> ids;
        std::vector<std::string> log;
    };
    const std::string none = "ERROR: There are no languages.\n";
    // A language name has to work as a file name, so "../x" is refused and only "en" remains. The
    // empty line is passed over without a log line, unlike the row with the bad ID.
    const Case cases[] = {
        {"empty", "", false, {}, {}, {none}},
        {"no separator", "ID en\r\n", false, {}, {}, {none}},
        {"only a trailing separator", "ID;\r\n", false, {}, {}, {none}},
        {"a language naming a folder", "ID;../x;en\r\nID_A;\"a\";\"b\"\r\n", true, {"en"}, {"ID_A"},
         {"ERROR: LanguageTableParser::Parse: The language '../x' is not a valid file name; its column is skipped.\n"}},
        {"an ID that is no identifier", "ID;en\r\nno id;\"a\"\r\nID_B;\"b\"", true, {"en"}, {"ID_B"},
         {"ERROR: LanguageTableParser::Parse: 'no id' is not a valid ID name; its row is skipped.\n"}},
        {"an empty line", "ID;en\r\n\r\nID_B;\"b\"\r\n", true, {"en"}, {"ID_B"}, {}},
        {"a quoted language", "ID;\"e\"\"n\"\r\n", true, {"e\"n"}, {}, {}},
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
        qev::LanguageTableParser::Table_t table;
        const bool bRead =
            qev::LanguageTableParser::Parse(c.file.data(), static_cast<unsigned>(c.file.size()), Qo_String(";"), table);
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
        EXPECT_EQ(bRead, c.read) << c.name;
        std::vector<std::string> languages;
        for (const Qo_String& language : table.languages)
            languages.push_back(ToUtf8(language));
        std::vector<std::string> ids;
        for (const Qo_String& id : table.idNames)
            ids.push_back(ToUtf8(id));
        EXPECT_EQ(languages, c.languages) << c.name;
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_EQ(log.lines, c.log) << c.name;
    }
}

// Export and import must agree on quoting and on the separator. The longer "||" shows that the
// separator is treated as a text and not as one character. Every round ends with the original
// texts restored, which the next round's export relies on.
TEST_F(LanguageSetCmdTest, ATableTheExportWroteImportsBackUnchanged)
{
    for (const char* pSeparator : {";", "\t", "||"})
    {
        Workspace().GetSettings()->SetLanguageSeparator(Qo_String(pSeparator));
        // With the button for one language off, the export writes the table of all languages.
        m_pExportOne->SetSelected(false);
        m_pExportPath->SetText(TextOf("table.csv"));
        qev::ExportLanguageSetCmd exportCommand;
        exportCommand.Do();

        // Every text changed, then the table read back over them.
        for (const std::string& language : {ToUtf8(m_First), std::string("German")})
        {
            // The loop ends with German active, so the check of the active language at the end of
            // the round shows that the import itself selected the first one.
            Texts().SelectSet(Utf8Text(language));
            Texts().SetText(Utf8Text("TXT_HELLO"), Utf8Text("changed"));
            Texts().SetText(Utf8Text("TXT_QUOTE"), Utf8Text("changed"));
        }
        // Both languages exist already, so without this permission the import would keep the
        // changed texts.
        Workspace().GetSettings()->SetOverwriteLanguages(true);
        m_pImportAll->SetSelected(true);
        m_pImportPath->SetText(TextOf("table.csv"));
        qev::ImportLanguageSetCmd importCommand;
        EXPECT_FALSE(RunInDialog(importCommand, 288)) << pSeparator;
        EXPECT_EQ(TextOfLanguage(ToUtf8(m_First), "TXT_HELLO"), "Hello") << pSeparator;
        EXPECT_EQ(TextOfLanguage(ToUtf8(m_First), "TXT_QUOTE"), "Say \"yes\"; or no") << pSeparator;
        EXPECT_EQ(TextOfLanguage("German", "TXT_HELLO"), "Hallo") << pSeparator;
        EXPECT_EQ(TextOfLanguage("German", "TXT_QUOTE"), "Say \"yes\"; or no") << pSeparator;
        EXPECT_EQ(Texts().GetActiveSetName(), m_First) << "the table's first language" << pSeparator;
    }
}

// Whether a language may be overwritten is decided for each column, so a refused language does not
// stop the others. The dialog closes in spite of the box.
TEST_F(LanguageSetCmdTest, ATableImportAddsLanguagesAndTextsAndKeepsExistingLanguagesUnlessAllowed)
{
    // The last row has no line end and must still be read; TXT_NEW would be missing otherwise.
    MakeFile("table.csv", "ID;German;French\r\nTXT_HELLO;\"Guten Tag\";\"Bonjour\"\r\nTXT_NEW;\"Neu\";\"Nouveau\"");
    m_pImportAll->SetSelected(true);
    m_pImportPath->SetText(TextOf("table.csv"));
    qev::ImportLanguageSetCmd command;
    EXPECT_FALSE(RunInDialog(command, 288));
    // German exists and may not be overwritten: only French comes in, with
    // the new text ID.
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("T156", "T164'German'T165")});
    EXPECT_EQ(TextOfLanguage("German", "TXT_HELLO"), "Hallo");
    EXPECT_EQ(TextOfLanguage("French", "TXT_HELLO"), "Bonjour");
    EXPECT_EQ(TextOfLanguage("French", "TXT_NEW"), "Nouveau");
    EXPECT_TRUE(Texts().HasName(Utf8Text("TXT_NEW")));
    // The table's first language becomes active even though its own column was refused.
    EXPECT_EQ(ToUtf8(Texts().GetActiveSetName()), "German");

    // A file that cannot be opened leaves the command.
    m_pImportPath->SetText(TextOf("absent.csv"));
    qev::ImportLanguageSetCmd missing;
    // Cleared so that the last line can only come from the command run next.
    m_Log.lines.clear();
    EXPECT_THROW(missing.Do(), CGUIException);
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(),
              "ERROR: ImportLanguageSetCmd::CheckFile: Could not open language file: '" + PathOf("absent.csv") + "'.\n");
}

// Lines go to the texts by position: the first to TXT_HELLO, the second to TXT_QUOTE. Surplus
// lines are dropped, and texts without a line keep what they had.
TEST_F(LanguageSetCmdTest, ALanguageFileImportFillsTheTextsInIDOrder)
{
    struct Case
    {
        const char* name;
        const char* language;
        bool overwrite;
        std::string file;
        bool open;
        std::vector<std::string> boxes;
        std::vector<std::string> texts; // TXT_HELLO, TXT_QUOTE in the language afterwards
    };
    // The cases build on each other. French comes into being in the first one, so "Oui" is still
    // there when the second has only one line, and the last case finds "Eins" and "Zwei" from the
    // third. A new language needs no permission to overwrite; an existing one does.
    const Case cases[] = {
        {"into a new language", "French", false, "Bonjour\r\nOui\r\n", false, {}, {"Bonjour", "Oui"}},
        {"fewer lines", "French", true, "Salut\n", false, {}, {"Salut", "Oui"}},
        {"more lines than texts", "German", true, "Eins\r\nZwei\r\nDrei\r\n", false, {}, {"Eins", "Zwei"}},
        {"an existing language, overwriting off", "German", false, "Nein\r\n", true, {Box("", "T163")},
         {"Eins", "Zwei"}},
    };
    for (const Case& c : cases)
    {
        Workspace().GetSettings()->SetOverwriteLanguages(c.overwrite);
        MakeFile("in.lng", c.file);
        m_pImportAll->SetSelected(false);
        // The box is not refilled between the cases; the new choice replaces the one before.
        SelectItem(m_pImportLanguages, c.language);
        m_pImportPath->SetText(TextOf("in.lng"));
        qev::ImportLanguageSetCmd command;
        EXPECT_EQ(RunInDialog(command, 288), c.open) << c.name;
        EXPECT_EQ(Boxes(), c.boxes) << c.name;
        EXPECT_EQ(TextOfLanguage(c.language, "TXT_HELLO"), c.texts[0]) << c.name;
        EXPECT_EQ(TextOfLanguage(c.language, "TXT_QUOTE"), c.texts[1]) << c.name;
    }
}

// Removing the middle text leaves a gap in the IDs. The first line still goes to TXT_HELLO, but
// the second meets the unused ID and the import ends there. If it skipped the gap instead, "Zwei"
// would land in TXT_THIRD, under the wrong ID.
TEST_F(LanguageSetCmdTest, ALanguageFileImportStopsAtATextIDNotInUseAndSaysSo)
{
    Texts().AddText(Utf8Text("third"), Utf8Text("TXT_THIRD"));
    ASSERT_TRUE(Texts().RemoveText(Utf8Text("TXT_QUOTE")));
    Workspace().GetSettings()->SetOverwriteLanguages(true);
    MakeFile("in.lng", "Eins\r\nZwei\r\nDrei\r\n");
    SelectItem(m_pImportLanguages, "German");
    m_pImportPath->SetText(TextOf("in.lng"));
    qev::ImportLanguageSetCmd command;
    EXPECT_FALSE(RunInDialog(command, 288));
    EXPECT_EQ(TextOfLanguage("German", "TXT_HELLO"), "Eins");
    // The new text was added while the first language was active, yet German has it too, with the
    // same wording, and the stopped import leaves it alone.
    EXPECT_EQ(TextOfLanguage("German", "TXT_THIRD"), "third");
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: ImportLanguageSetCmd::Do: Text ID 928 is not in use; lines "
                                                    "from 2 on were not imported.\n"});
}

// In each case the command shows a box and leaves the dialog open, the existing German texts
// unchanged and no French language behind.
TEST_F(LanguageSetCmdTest, AnImportThatCannotStartAsksAndKeepsTheDialogOpen)
{
    struct Case
    {
        const char* name;
        std::string path;
        bool all;
        const char* language;
        std::string box;
        bool frenchAfter;
    };
    // A language file that cannot be loaded takes the language made for it
    // away again.
    const Case cases[] = {
        {"no path", "", false, "French", Box("", "T166"), false},
        {"no language", "in.lng", false, "", Box("", "T597"), false},
        {"a table without languages", "empty.csv", true, "", Box("", "T674"), false},
        {"an unreadable language file", "absent.lng", false, "French", Box("T676", "T677 '" + PathOf("absent.lng") + "' T678"),
         false},
    };
    // The only line has no separator, so the parser finds no languages and refuses the table.
    MakeFile("empty.csv", "no languages\r\n");
    MakeFile("in.lng", "x\r\n");
    for (const Case& c : cases)
    {
        m_pImportAll->SetSelected(c.all);
        // Takes away the selection of the case before, so that an empty language name really means
        // that nothing is chosen.
        Refill(m_pImportLanguages);
        SelectItem(m_pImportLanguages, c.language);
        m_pImportPath->SetText(c.path.empty() ? Qo_String() : TextOf(c.path));
        qev::ImportLanguageSetCmd command;
        EXPECT_TRUE(RunInDialog(command, 288)) << c.name;
        const std::vector<std::string> boxes = Boxes();
        // Fatal, because the last box is read next. Only that one is compared, so a case may show
        // other boxes before it.
        ASSERT_FALSE(boxes.empty()) << c.name;
        EXPECT_EQ(boxes.back(), c.box) << c.name;
        EXPECT_EQ(Texts().HasSet(Utf8Text("French")), c.frenchAfter) << c.name;
        EXPECT_EQ(TextOfLanguage("German", "TXT_HELLO"), "Hallo") << c.name;
    }
}

} // namespace

namespace
{

// The show commands fill and prepare the dialogs each time they run, so the lists follow the open
// project and the active language is the one selected.
TEST_F(LanguageSetCmdTest, TheLanguageDialogsOpenWithTheProjectsLanguagesAndTheActiveOneChosen)
{
    // Emptied first, so the two items counted below can only have come from the command.
    m_pExportLanguages->RemoveAllItems();
    Texts().SelectSet(Utf8Text("German"));
    qev::ShowExportLanguageDialogCmd showExport;
    showExport.Do();
    EXPECT_TRUE(Dialogs().IsModal(297));
    EXPECT_EQ(m_pExportLanguages->GetNumberOfItems(), 2u);
    EXPECT_EQ(ToUtf8(m_pExportLanguages->GetSelectedItemString()), "German");
    Dialogs().HideDialog(297);

    // The import's chooser looks for language files or for tables, as its
    // radio button says, and starts in the project's import folder.
    auto* pOne = Control<CGUIBaseCheckBox>(289);
    auto* pEllipsis = Control<CGUIButton>(293);
    Workspace().GetSettings()->SetImportPath(TextOf("imports"));
    struct Case
    {
        bool one;
        std::vector<std::string> patterns;
    };
    // With the button for one language on, the chooser accepts the two endings of language files,
    // otherwise only tables.
    const Case cases[] = {{true, {"*.lng", "*.txt"}}, {false, {"*.csv"}}};
    for (const Case& c : cases)
    {
        pOne->SetSelected(c.one);
        qev::ShowImportLanguageDialogCmd showImport;
        showImport.Do();
        EXPECT_TRUE(Dialogs().IsModal(288)) << c.one;
        EXPECT_EQ(ToUtf8(m_pImportLanguages->GetSelectedItemString()), "German") << c.one;
        // Running the show command sets the chooser up for the current button state, so it is
        // fetched from the button again in each round.
        const auto* pChooser = dynamic_cast<qev::ShowChooseFileDlgCmd*>(pEllipsis->GetCommand());
        ASSERT_NE(pChooser, nullptr) << c.one;
        EXPECT_EQ(ToUtf8(pChooser->GetStartDirectory()), PathOf("imports")) << c.one;
        ASSERT_EQ(pChooser->GetFileTypes().size(), 2u) << c.one;
        EXPECT_EQ(ToUtf8(pChooser->GetFileTypes()[0].description), "T162") << c.one;
        std::vector<std::string> patterns;
        for (const Qo_String& pattern : pChooser->GetFileTypes()[0].patterns)
            patterns.push_back(ToUtf8(pattern));
        EXPECT_EQ(patterns, c.patterns) << c.one;
        EXPECT_EQ(ToUtf8(pChooser->GetFileTypes()[1].description), "T794") << c.one;
        // The chosen file's path goes into the field with ID 292, the same one the import command
        // reads its path from.
        EXPECT_EQ(pChooser->GetActionCmd()->GetTargetFieldID(), 292) << c.one;
        Dialogs().HideDialog(288);
    }
}

// The kind decides which box is read and what is set: 0 takes box 593 for the active language, 1
// takes box 597 for the reference language. The cases run in sequence, so the last one shows that
// an unknown language is logged and leaves both settings at German.
TEST_F(LanguageSetCmdTest, TheTextDialogsComboBoxesChooseTheActiveAndTheReferenceLanguage)
{
    CGUICompositeObject* pWindow = Window(592);
    ASSERT_NE(pWindow, nullptr);
    ControlHelpers::CreateComboBox(pWindow, 0.0f, 0.0f, 80.0f, 593, true);
    ControlHelpers::CreateComboBox(pWindow, 0.0f, 20.0f, 80.0f, 597, true);
    struct Case
    {
        int kind;
        Qo_Int32 comboBox;
        std::string choice;
        std::string active, reference;
        std::vector<std::string> log;
    };
    const std::string first = ToUtf8(m_First);
    const Case cases[] = {
        {0, 593, "German", "German", first, {}},
        {1, 597, "German", "German", "German", {}},
        {0, 593, "Klingon", "German", "German",
         {"ERROR: SelectUserLanguageCmd::Do: Selected language not present in text ID manager.\n"}},
    };
    for (const Case& c : cases)
    {
        // The box offers the first language and the choice, with the choice selected. In this way
        // "Klingon" can be chosen although the text manager does not know it.
        ControlHelpers::FillComboBoxByID(m_pGui.get(), c.comboBox, {Utf8Text(first), Utf8Text(c.choice)},
                                         Utf8Text(c.choice));
        // Filling the box is not part of what is tested, so its log lines, if there are any, are
        // dropped before the command runs.
        m_Log.lines.clear();
        qev::SelectUserLanguageCmd command(c.kind, &Texts());
        command.Do();
        EXPECT_EQ(ToUtf8(Texts().GetActiveSetName()), c.active) << c.choice;
        EXPECT_EQ(ToUtf8(Texts().GetReferenceLanguage()), c.reference) << c.choice;
        EXPECT_EQ(m_Log.lines, c.log) << c.choice;
    }
}

// The language dialogs' combo boxes choose the language they show: the text
// manager's combo box may still show a language of the project open before,
// which this project does not have.
TEST_F(LanguageSetCmdTest, ALanguageDialogsComboBoxChoosesTheLanguageItShows)
{
    CGUICompositeObject* pTextWindow = Window(592);
    ASSERT_NE(pTextWindow, nullptr);
    ControlHelpers::CreateComboBox(pTextWindow, 0.0f, 0.0f, 80.0f, 593, true);
    // A box with only an unknown language serves as a trap: a command that read this box instead
    // of its own would log an error and leave the active language as it was.
    ControlHelpers::FillComboBoxByID(m_pGui.get(), 593, {Qo_String("Klingon")}, Qo_String("Klingon"));
    BuildExportDialog();
    BuildImportDialog();
    // The import list holds German and French only, so the first language is added for the loop to
    // find it there.
    m_pImportLanguages->AddItem(m_First, false);
    for (CGUIComboBox* pBox : {m_pExportLanguages, m_pImportLanguages})
    {
        ASSERT_NE(pBox, nullptr);
        ASSERT_NE(pBox->GetCommand().Get(), nullptr) << pBox->GetObjectID();
        // German comes first because the first language is active at the start, so both steps are
        // real changes. The second step also restores the start for the next box.
        for (const Qo_String& language : {Qo_String("German"), m_First})
        {
            pBox->SetSelection(pBox->GetItemIndex(language));
            // Setting the selection queues the box's command. The queue is emptied and the command
            // run by hand, so that it runs once and its effect can be checked at once.
            CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
            m_Log.lines.clear();
            pBox->GetCommand()->Do();
            EXPECT_EQ(ToUtf8(Texts().GetActiveSetName()), ToUtf8(language)) << pBox->GetObjectID();
            // The message is built only when the check fails, which is when the log has a line, so
            // front is not called on an empty list.
            EXPECT_TRUE(m_Log.lines.empty()) << pBox->GetObjectID() << ": " << m_Log.lines.front();
        }
    }
}

} // namespace
