// The language import window as the user meets it: opened by its show
// command, its kind buttons and ellipsis button clicked through the event
// handler, OK importing the file into the project, which the saved project
// holds.

#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "DialogTestSupport.h"
#include "MessageBoxCmd.h"
#include "ShowImportLanguageDialogCmd.h"
#include "TextIDManager.h"
#include "Window.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace import_language_dialog_test
{

// Checks the language import window in three steps: its layout before it is shown, the effect of
// the two kind buttons, and a whole import up to the saved files. The fixture builds the project
// state each test starts from, and controls are reached by their numeric IDs. Results are read
// back from the text manager's records and from disk, not only from the window.
constexpr Qo_Int32 IMPORT_DIALOG_ID = 288;

// A project with its first language and "German", both holding two texts.
class ImportLanguageDialogTest : public EditorDialogTest
{
protected:
    void SetUp() override
    {
        EditorDialogTest::SetUp();
        qev::TextIDManager& texts = Texts();
        texts.AddText(Utf8Text("Hello"), Utf8Text("TXT_HELLO"));
        texts.AddText(Utf8Text("Yes"), Utf8Text("TXT_YES"));
        texts.AddSet(Utf8Text("German"), texts.GetActiveSetName());
        Workspace().GetSettings()->SetImportPath(FolderText());
        // Drops what the setup itself logged, so the lines a test reads come from its own actions.
        m_Log.lines.clear();
    }
    qev::TextIDManager& Texts() { return *Workspace().GetTextIDM(); }
    // A failed ASSERT_TRUE leaves only this helper; the calling test records the failure and runs
    // on.
    void Open()
    {
        Run(new qev::ShowImportLanguageDialogCmd());
        ASSERT_TRUE(IsOpen(IMPORT_DIALOG_ID));
    }
    CGUIComboBox& Languages() { return Control<CGUIComboBox>(291); }
    static std::string Text(int id) { return ToUtf8(qev::MessageBoxCmd::Text(id)); }
    std::string TextOfLanguage(const std::string& language, const std::string& name)
    {
        const auto& records = Texts().GetPropertyMap(Utf8Text(language));
        const auto found = records.find(Utf8Text(name));
        return found != records.end() ? ToUtf8(found->second.GetText()) : "<none>";
    }
};

TEST_F(ImportLanguageDialogTest, TheWindowHoldsLanguagesKindsFileFieldAndButtons)
{
    // Open() is left out on purpose: button 293 has no command only until the show command has
    // run.
    CGUICompositeObject& client = ClientOf(IMPORT_DIALOG_ID);
    const float fWidth = client.GetWidth();
    // The combo box is placed from the right edge: 130 wide at width - 140, it leaves 10 free. In
    // a client 500 wide it would start at 360.
    ExpectPlaced(client, {{291, fWidth - 140.0f, 10, 130}, {292, 10, 190, 340}, {293, 360, 190, 25}});
    EXPECT_TRUE(Control<CGUIBaseCheckBox>(289).IsSelected());
    EXPECT_FALSE(Control<CGUIBaseCheckBox>(290).IsSelected());
    EXPECT_EQ(Languages().GetComboBoxHeader()->GetObjectID(), 213u);
    EXPECT_EQ(Languages().GetInputActionType(), 0);
    // The show command gives the ellipsis button its chooser.
    EXPECT_EQ(Control<CGUIBaseButton>(293).GetCommand(), nullptr);

    // The combo box takes part through its header, so the list names 213 and not 291.
    ExpectKeys(client, 296, 0, {213, 289, 290, 292, 293, 295, 296});
}

TEST_F(ImportLanguageDialogTest, TheKindDecidesTheLanguageComboBoxAndWhatTheChooserOffers)
{
    Open();
    struct Case
    {
        ObjectHandle_t kind;
        bool comboEnabled;
        std::vector<std::string> types;
    };
    // 289 is selected at the start, so 290 comes first: both clicks then change the kind, and the
    // second round shows the combo box coming back.
    const Case cases[] = {
        {290, false, {Text(162) + ": *.csv"}},
        {289, true, {Text(162) + ": *.lng *.txt"}},
    };
    for (const Case& c : cases)
    {
        Click(c.kind);
        EXPECT_TRUE(Control<CGUIBaseCheckBox>(c.kind).IsSelected()) << c.kind;
        EXPECT_EQ(Languages().IsDisabled(), !c.comboEnabled) << c.kind;
        EXPECT_EQ(Languages().IsGrayedOut(), !c.comboEnabled) << c.kind;
        Click(293);
        qev::QEVFileDialog* pChooser = OpenFileDialog();
        ASSERT_NE(pChooser, nullptr) << c.kind;
        EXPECT_EQ(pChooser->GetMode(), qev::QEVFileDialog::MODE_OPEN_FILE) << c.kind;
        EXPECT_EQ(FileTypes(*pChooser), c.types) << c.kind;
        EXPECT_EQ(ToUtf8(pChooser->GetCurrentDirectory()), m_Dir.string()) << c.kind;
        // Closes the chooser before the next round clicks in the import window again.
        CancelFileDialog();
    }
    EXPECT_TRUE(IsOpen(IMPORT_DIALOG_ID));
}

TEST_F(ImportLanguageDialogTest, OkImportsIntoTheChosenLanguageAndTheSavedProjectHoldsIt)
{
    // The lines carry no names and go by position: "Hallo" must reach TXT_HELLO and "Jawohl"
    // TXT_YES, the order in which SetUp added them. The exact comparisons below also fail if a
    // "\r" stays in the text.
    MakeFile("german.lng", "Hallo\r\nJawohl\r\n");
    Workspace().GetSettings()->SetOverwriteLanguages(true);
    Open();
    // Without a file OK asks and the window stays.
    Click(295);
    EXPECT_TRUE(IsOpen(IMPORT_DIALOG_ID));
    EXPECT_EQ(m_Log.lines.back(), "INFO: : " + Text(166) + "\n");

    ControlHelpers::FillComboBox(&Languages(), Texts().GetSetNames(), Utf8Text("German"));
    RunQueued();
    Control<CGUIInputField>(292).SetText(TextOf("german.lng"));
    Click(295);
    EXPECT_FALSE(IsOpen(IMPORT_DIALOG_ID));
    EXPECT_EQ(TextOfLanguage("German", "TXT_HELLO"), "Hallo");
    EXPECT_EQ(TextOfLanguage("German", "TXT_YES"), "Jawohl");

    MakeFolder("saved");
    Workspace().Save(TextOf("saved"), Utf8Text("List"));
    bool bSaved = false;
    // Only "saved" is searched, since german.lng one folder up holds "Jawohl" as well and would
    // always match. ReadFile gets each path relative to m_Dir.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Dir / "saved"))
        if (entry.is_regular_file() &&
            ReadFile(std::filesystem::relative(entry.path(), m_Dir).string()).find("Jawohl") != std::string::npos)
            bSaved = true;
    EXPECT_TRUE(bSaved) << "a project file holds the imported text";

    // After a finished import the window must open again, and this time Cancel closes it.
    Open();
    Click(296);
    EXPECT_FALSE(IsOpen(IMPORT_DIALOG_ID));
}

} // namespace import_language_dialog_test
