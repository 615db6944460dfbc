// The language export window as the user meets it: opened by its show
// command, its mode buttons and ellipsis button clicked through the event
// handler, the save dialog's choice and OK writing the file.

#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIInputField.h"
#include "DialogTestSupport.h"
#include "MessageBoxCmd.h"
#include "ShowExportLanguageDialogCmd.h"
#include "TextIDManager.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace export_language_dialog_test
{

constexpr Qo_Int32 EXPORT_DIALOG_ID = 297;

// A project with its first language and "German", both holding one text.
class ExportLanguageDialogTest : public EditorDialogTest
{
protected:
    void SetUp() override
    {
        EditorDialogTest::SetUp();
        qev::TextIDManager& texts = *Workspace().GetTextIDM();
        // The name is read, not assumed, since it belongs to the new project.
        m_First = ToUtf8(texts.GetActiveSetName());
        texts.AddText(Utf8Text("Hello"), Utf8Text("TXT_HELLO"));
        texts.AddSet(Utf8Text("German"), Utf8Text(m_First));
        // SetText() writes to the selected language, so "Hallo" goes into German and the first
        // language keeps "Hello". German also stays active, which is why the window opens with it
        // chosen.
        texts.SelectSet(Utf8Text("German"));
        texts.SetText(Utf8Text("TXT_HELLO"), Utf8Text("Hallo"));
        // Lines logged during set-up are dropped, so the last line a test looks at comes from its
        // own actions.
        m_Log.lines.clear();
    }
    void Open()
    {
        Run(new qev::ShowExportLanguageDialogCmd());
        ASSERT_TRUE(IsOpen(EXPORT_DIALOG_ID));
    }
    CGUIComboBox& Languages() { return Control<CGUIComboBox>(301); }
    static std::string Text(int id) { return ToUtf8(qev::MessageBoxCmd::Text(id)); }

    std::string m_First;
};

TEST_F(ExportLanguageDialogTest, TheWindowHoldsModesLanguagesFileFieldAndButtons)
{
    CGUICompositeObject& client = ClientOf(EXPORT_DIALOG_ID);
    const float fWidth = client.GetWidth();
    // The numbers after each ID read as left, top and width. The combo box starts 140 from the
    // right edge and is 130 wide, which leaves a margin of 10. The file field ends at 10 + 340 =
    // 350, and the button follows at 360.
    ExpectPlaced(client, {{301, fWidth - 140.0f, 10, 130}, {302, 10, 126, 340}, {303, 360, 126, 25}});
    EXPECT_TRUE(Control<CGUIBaseCheckBox>(298).IsSelected());
    EXPECT_FALSE(Control<CGUIBaseCheckBox>(299).IsSelected());
    // The combo box's header has an ID of its own. The key order below therefore names 213 and not
    // 301.
    EXPECT_EQ(Languages().GetComboBoxHeader()->GetObjectID(), 213u);
    EXPECT_FALSE(Languages().IsDisabled());
    for (ObjectHandle_t id : {304, 305})
        EXPECT_NE(Control<CGUIBaseButton>(id).GetCommand(), nullptr) << id;

    ExpectKeys(client, 305, 304, {298, 299, 213, 302, 303, 304, 305});
}

TEST_F(ExportLanguageDialogTest, TheModeDecidesTheLanguageComboBoxAndWhatTheSaveDialogOffers)
{
    Open();
    EXPECT_EQ(ToUtf8(Languages().GetSelectedItemString()), "German");

    // Before any click the button offers language files and every file,
    // without a name.
    Run(Control<CGUIBaseButton>(303).GetCommand());
    qev::QEVFileDialog* pSave = OpenFileDialog();
    ASSERT_NE(pSave, nullptr);
    EXPECT_EQ(pSave->GetMode(), qev::QEVFileDialog::MODE_SAVE_FILE);
    EXPECT_EQ(FileTypes(*pSave), (std::vector<std::string>{Text(172) + ": *.lng *.txt", Text(794) + ": *.*"}));
    EXPECT_EQ(ToUtf8(pSave->GetInitialName()), "");
    CancelFileDialog();
    EXPECT_EQ(OpenFileDialog(), nullptr);

    struct Case
    {
        ObjectHandle_t mode;
        bool comboEnabled;
        std::vector<std::string> types;
        std::string name;
    };
    // Mode 299 comes first because 298 is selected from the start, so each click really changes
    // the mode. The second case thereby also shows the combo box being enabled again.
    const Case cases[] = {
        {299, false, {Text(172) + ": *.csv"}, Text(172) + ".csv"},
        {298, true, {Text(172) + ": *.lng *.txt"}, "German.lng"},
    };
    for (const Case& c : cases)
    {
        Click(c.mode);
        EXPECT_TRUE(Control<CGUIBaseCheckBox>(c.mode).IsSelected()) << c.mode;
        EXPECT_EQ(Languages().IsDisabled(), !c.comboEnabled) << c.mode;
        EXPECT_EQ(Languages().IsGrayedOut(), !c.comboEnabled) << c.mode;
        Click(303);
        pSave = OpenFileDialog();
        ASSERT_NE(pSave, nullptr) << c.mode;
        EXPECT_EQ(FileTypes(*pSave), c.types) << c.mode;
        // The proposed name follows the mode: the chosen language plus ".lng" for a single
        // language, or a general text plus ".csv" for the table.
        EXPECT_EQ(ToUtf8(pSave->GetInitialName()), c.name) << c.mode;
        // Closed in each round, so the next round finds the dialog opened by its own click.
        // Cancelling it leaves the export window open.
        CancelFileDialog();
    }
    EXPECT_TRUE(IsOpen(EXPORT_DIALOG_ID));
}

TEST_F(ExportLanguageDialogTest, OkWritesTheChosenLanguageAndCancelAndEscapeClose)
{
    Open();
    // Without a file name OK asks and the window stays.
    Click(304);
    EXPECT_TRUE(IsOpen(EXPORT_DIALOG_ID));
    EXPECT_EQ(m_Log.lines.back(), "INFO: : " + Text(174) + "\n");

    // Typed without an extension. The export adds the one for its mode, ".lng" here and ".csv" for
    // the table below.
    Control<CGUIInputField>(302).SetText(TextOf("german"));
    Click(304);
    EXPECT_FALSE(IsOpen(EXPORT_DIALOG_ID));
    // The file starts with the UTF-8 byte order mark, EF BB BF, and its line ends in CR LF. Only
    // the German text is in it.
    EXPECT_EQ(ReadFile("german.lng"), "\xEF\xBB\xBFHallo\r\n");

    // Mode and name stay for the next showing; all languages go into a table.
    Open();
    // The field keeps the name as typed, without the ".lng" that the written file got.
    EXPECT_EQ(ToUtf8(Control<CGUIInputField>(302).GetText()), PathOf("german"));
    Click(299);
    Control<CGUIInputField>(302).SetText(TextOf("all"));
    Click(304);
    EXPECT_FALSE(IsOpen(EXPORT_DIALOG_ID));
    // Only this row is looked for, so the rest of the file may vary. It holds the text's ID and
    // then one quoted text per language, first language before German, separated by semicolons.
    EXPECT_NE(ReadFile("all.csv").find("TXT_HELLO;\"Hello\";\"Hallo\""), std::string::npos);

    Open();
    EXPECT_TRUE(Control<CGUIBaseCheckBox>(299).IsSelected());
    Click(305);
    EXPECT_FALSE(IsOpen(EXPORT_DIALOG_ID));
    Open();
    Key(GK_ESCAPE);
    EXPECT_FALSE(IsOpen(EXPORT_DIALOG_ID));
}

} // namespace export_language_dialog_test
