// The settings window's OK, its buttons behind a question and the window
// that ticks the sets of one kind, as the user meets them: values typed into
// the tabs land in the user settings, the project and its active export
// configuration, refused paths and rules keep the window open with a box,
// and one undo step brings the project's settings back.

#include "CGUIGeometryObject.h"
#include "ExportConfiguration.h"
#include "ImageIDManager.h"
#include "FontIDManager.h"
#include "ObjectIDManager.h"
#include "SettingsDialogTestSupport.h"
#include "UndoManager.h"
#include "UserSettings.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

namespace save_settings_test
{

// Window ID of the set selection. Passed as the second argument it points a helper at that
// window's controls, such as OK 521 or the table 523.
constexpr Qo_Int32 SET_SELECTION = 518;

// The one instance shared by the whole process, so each test first sets the values it depends on,
// or types ones that cannot be mistaken for the defaults.
qev::UserSettings& User()
{
    return *qev::UserSettings::GetInstance();
}

// Looks the text up at the moment of the call. Text 750 reads "T750" until OK has loaded a
// language and something else afterwards, so an expectation has to be built on the right side of
// Confirm.
std::string Said(int iTextID)
{
    return ToUtf8(qev::MessageBoxCmd::Text(iTextID));
}

class SaveSettingsTest : public SettingsDialogTest
{
protected:
    // Asked from the workspace on each call instead of being kept, so a test reads whatever
    // settings the workspace holds by then.
    qev::WorkspaceSettings& Project() { return *Workspace().GetSettings(); }
    // Follows the active configuration: after another one is made active, the same call returns
    // that one.
    qev::ExportConfiguration& Active() { return Project().GetActiveExportConfiguration(); }
    // The OK of the settings window.
    void Confirm()
    {
        Press(387);
    }
    // "<icon> <title>/<message> [6]" with the texts as they read now: the
    // OK reloads the chosen language, which has no numbered texts.
    static std::string ErrorBox(int iMessageTextID)
    {
        return "522 " + Said(750) + "/" + Said(iMessageTextID) + " [6]";
    }
};

// --- what OK stores ------------------------------------------------------------------------

TEST_F(SaveSettingsTest, TheGlobalTabsValuesGoIntoTheUserSettings)
{
    // Starts switched on, so that the single press on 396 has to switch it off.
    User().SetShowTooltips(true);
    OpenSettings();
    Press(396);
    // The letter must not spoil the number: "12a" ends up as 12.
    Type(399, "12a");
    Type(405, "250");
    Confirm();
    EXPECT_FALSE(IsOpen(SETTINGS));
    EXPECT_TRUE(m_Boxes.empty()) << m_Boxes.front();
    EXPECT_FALSE(User().GetShowTooltips());
    EXPECT_EQ(User().GetMaxUndoActions(), 12u);
    // The new limit has to reach the running undo manager as well as the stored setting.
    EXPECT_EQ(Undo().GetMaxUndoActions(), 12u);
    EXPECT_EQ(User().GetRecordingInterval(), 250u);
    OpenSettings();
    // An emptied number field is stored as 0; it does not keep the 12 from before.
    Type(399, "");
    Confirm();
    EXPECT_EQ(User().GetMaxUndoActions(), 0u);
}

TEST_F(SaveSettingsTest, TheWorkspaceBackgroundTakesTheSwatchsColourAtOnce)
{
    OpenSettings();
    // Sets the swatch directly, without the colour picker, because OK takes the colour from the
    // swatch's fill.
    As<CGUIGeometryObject>(401)->SetFillColor(0xFF224466u);
    Confirm();
    EXPECT_EQ(User().GetWorkspaceBackgroundColor(), 0xFF224466u);
    // The object on screen is checked next to the stored value, since the new colour has to show
    // without a restart. The assertion stops the test before a null pointer is used.
    auto* pBackground = dynamic_cast<CGUIGeometryObject*>(m_pGui->GetObjectByID(348, false));
    ASSERT_NE(pBackground, nullptr);
    EXPECT_EQ(pBackground->GetFillColor(), 0xFF224466u);
}

TEST_F(SaveSettingsTest, TheProjectAndExportTabsGoIntoTheProjectAndOneUndoStepBringsThemBack)
{
    // Known old values, all different from the ones typed below, so that the undo at the end can
    // be told from a value that never changed.
    Project().SetImportPath(Utf8Text("old imports"));
    Active().SetScreenWidth(480);
    Active().SetROM(100);
    OpenSettings();
    // Counted after the window is open, so that the difference later on comes from OK alone.
    const Qo_UInt32 uiSteps = Undo().GetStackSize();
    Type(407, "new imports");
    Type(431, "640");
    Type(467, "2048");
    // Typed without a slash; the stored prefix is expected to be "res/".
    Type(449, "res");
    ShowPage(420);
    // The box is the reverse of the setting. It is unticked here, the press ticks it, and
    // GetCopyIdenticalFiles is then expected to be false.
    ASSERT_FALSE(Checked(420));
    Press(420);
    Confirm();
    EXPECT_FALSE(IsOpen(SETTINGS));
    EXPECT_EQ(ToUtf8(Project().GetImportPath()), "new imports");
    EXPECT_FALSE(Project().GetCopyIdenticalFiles());
    EXPECT_EQ(Active().GetScreenWidth(), 640);
    EXPECT_EQ(Active().GetROM(), 2048u);
    EXPECT_EQ(ToUtf8(Active().GetResourcePathPrefix()), "res/");
    // Five values changed, in the project and in its export configuration, yet the stack grows by
    // exactly one. Two steps would leave the user with half the settings after one undo.
    ASSERT_EQ(Undo().GetStackSize(), uiSteps + 1);
    Undo().Undo(true);
    Run();
    EXPECT_EQ(ToUtf8(Workspace().GetSettings()->GetImportPath()), "old imports");
    EXPECT_EQ(Workspace().GetSettings()->GetActiveExportConfiguration().GetScreenWidth(), 480);
    EXPECT_EQ(Workspace().GetSettings()->GetActiveExportConfiguration().GetROM(), 100u);
}

TEST_F(SaveSettingsTest, OkWithoutAChangeOrWithOnlyAUserSettingRecordsNoUndoStep)
{
    OpenSettings();
    // The baseline for both halves: the first OK changes nothing, the second only the recording
    // interval, and neither may raise the count.
    const Qo_UInt32 uiSteps = Undo().GetStackSize();
    Confirm();
    EXPECT_EQ(Undo().GetStackSize(), uiSteps);
    OpenSettings();
    Type(405, "750");
    Confirm();
    EXPECT_EQ(User().GetRecordingInterval(), 750u);
    EXPECT_EQ(Undo().GetStackSize(), uiSteps);
}

TEST_F(SaveSettingsTest, WithoutAProjectOkStoresTheGlobalSettingsAndHidesTheWindow)
{
    Workspace().Close(false);
    ASSERT_TRUE(Workspace().IsUninitialized());
    OpenSettings();
    // Not the 500 that a reset gives, so reading 333 back shows that OK stored the field with no
    // project open.
    Type(405, "333");
    Confirm();
    EXPECT_FALSE(IsOpen(SETTINGS));
    EXPECT_EQ(User().GetRecordingInterval(), 333u);
    EXPECT_TRUE(m_Boxes.empty()) << m_Boxes.front();
}

// --- what OK refuses -----------------------------------------------------------------------

TEST_F(SaveSettingsTest, AMissingProjectFolderIsStoredButKeepsTheWindowOpenWithABox)
{
    OpenSettings();
    const std::string missing = PathOf("nowhere");
    Type(390, missing);
    Type(405, "999");
    Confirm();
    EXPECT_TRUE(IsOpen(SETTINGS));
    EXPECT_EQ(ToUtf8(User().GetProjectPath()), missing);
    // OK stores the path, finds the folder missing and stops there, so the interval typed in the
    // same go is not taken over.
    EXPECT_NE(User().GetRecordingInterval(), 999u);
    // The title still reads T750, which shows that this refusal comes before the language is
    // loaded. The path follows the text of the message with nothing in between.
    EXPECT_EQ(m_Boxes, (std::vector<std::string>{"522 T750/T911" + missing + " [6]"}));
    Key(GK_ESCAPE);
    EXPECT_FALSE(IsOpen(SETTINGS));
}

TEST_F(SaveSettingsTest, ASimulatorThatIsAFolderIsRefusedAfterTheLanguageIsLoaded)
{
    Project().SetCustomizedSimulator(Qo_String());
    OpenSettings();
    // The test's own folder: it exists, but it is a folder and not a file that could be run.
    Type(413, PathOf(""));
    Type(405, "444");
    Type(407, "changed imports");
    Confirm();
    EXPECT_TRUE(IsOpen(SETTINGS));
    // The language of the combo box replaced the numbered texts.
    EXPECT_NE(Said(750), "T750");
    EXPECT_EQ(m_Boxes, (std::vector<std::string>{ErrorBox(309)}));
    // The order inside OK shows here: the global values are stored and the language is loaded
    // before the simulator is checked, and the project is written only after that check. So 444 is
    // stored while the import path stays as it was.
    EXPECT_EQ(User().GetRecordingInterval(), 444u);
    EXPECT_NE(ToUtf8(Project().GetImportPath()), "changed imports");
    // An empty file is enough to be accepted.
    MakeFile("simulator", "");
    Type(413, PathOf("simulator"));
    Confirm();
    EXPECT_FALSE(IsOpen(SETTINGS));
    EXPECT_EQ(ToUtf8(Project().GetCustomizedSimulator()), PathOf("simulator"));
    // The import path was typed before the refusal and not again, so the open window kept it for
    // the second OK.
    EXPECT_EQ(ToUtf8(Project().GetImportPath()), "changed imports");
}

TEST_F(SaveSettingsTest, EmptyPathsPassAndAreStoredEmpty)
{
    // A value to be overwritten; without it an empty result would prove nothing.
    Project().SetBackgroundImage(Utf8Text("old.png"));
    OpenSettings();
    // An empty path must skip the checks that refuse a wrong one, such as the folder test on 413.
    for (ObjectHandle_t id : {407, 410, 413, 417})
        Type(id, "");
    Confirm();
    EXPECT_FALSE(IsOpen(SETTINGS));
    EXPECT_TRUE(Project().GetImportPath().IsEmpty());
    EXPECT_TRUE(Project().GetBackgroundImage().IsEmpty());
}

TEST_F(SaveSettingsTest, TheIDRuleIsTakenWhenItsTokensAreKnownAndRefusedOtherwise)
{
    qev::ObjectIDManager& ids = *Workspace().GetObjectIDM();
    OpenSettings();
    // A valid rule goes in first, so that there is a known value which each refused rule below has
    // to leave alone.
    Type(426, "btn%CLASS%_%INDEX%");
    Confirm();
    EXPECT_FALSE(IsOpen(SETTINGS));
    EXPECT_EQ(ToUtf8(ids.GetIDGenerationRule()), "btn%CLASS%_%INDEX%");
    // Three ways to fail: a space, a token without its closing percent sign, and a closed token
    // with an unknown name.
    for (const char* pRule : {"a b", "x%CLASS", "x%NAME%"})
    {
        // The boxes pile up over a test, so they are cleared to compare only the one this rule
        // brings up.
        m_Boxes.clear();
        OpenSettings();
        Type(426, pRule);
        Confirm();
        EXPECT_TRUE(IsOpen(SETTINGS)) << pRule;
        EXPECT_EQ(m_Boxes, (std::vector<std::string>{ErrorBox(371)})) << pRule;
        EXPECT_EQ(ToUtf8(ids.GetIDGenerationRule()), "btn%CLASS%_%INDEX%") << pRule;
        // The refusal left the window open; Cancel closes it so that the next round opens it anew.
        Press(388);
    }
    OpenSettings();
    // No rule at all is allowed and replaces the earlier one.
    Type(426, "");
    Confirm();
    EXPECT_FALSE(IsOpen(SETTINGS));
    EXPECT_TRUE(ids.GetIDGenerationRule().IsEmpty());
}

TEST_F(SaveSettingsTest, EverySaveWithTheRunLengthImageFormatShowsTheNotice)
{
    Active().SetDefaultImageExportFormat(3);
    // The second round saves without any change and still has to show the notice, so it depends on
    // the format and not on an edit.
    for (int i = 0; i < 2; ++i)
    {
        m_Boxes.clear();
        OpenSettings();
        EXPECT_EQ(Text(477, SETTINGS), "RLE");
        Confirm();
        EXPECT_FALSE(IsOpen(SETTINGS));
        // A notice with icon 521, not the 522 of a refusal: the window has closed all the same.
        EXPECT_EQ(m_Boxes, (std::vector<std::string>{"521 " + Said(751) + "/" + Said(590) + " [6]"}));
    }
    OpenSettings();
    Choose(477, "RAW");
    // Drops the notice of the last round, so that an empty list really means that RAW, code 2,
    // brings none.
    m_Boxes.clear();
    Confirm();
    EXPECT_TRUE(m_Boxes.empty()) << m_Boxes.front();
    EXPECT_EQ(Active().GetDefaultImageExportFormat(), 2);
}

// --- the buttons behind a question ---------------------------------------------------------

TEST_F(SaveSettingsTest, ClearingTheRecentProjectsAsksFirst)
{
    User().AddRecentProject(TextOf("one.qev"), Utf8Text("One"));
    OpenSettings();
    // The answer picks a button of the question: 1 stands for the second, [9], which declines, and
    // 0 for the first, [8], which agrees.
    m_iAnswer = 1;
    Press(403);
    EXPECT_EQ(m_Boxes, (std::vector<std::string>{"523 T604/T605 [8] [9]"}));
    EXPECT_FALSE(User().GetRecentProjects().empty());
    m_iAnswer = 0;
    Press(403);
    EXPECT_TRUE(User().GetRecentProjects().empty());
    EXPECT_TRUE(IsOpen(SETTINGS));
}

TEST_F(SaveSettingsTest, ResettingTheUserSettingsAsksFirstAndShowsTheDefaults)
{
    // Both values differ from the defaults 500 and 100, so that a reset can be seen.
    User().SetRecordingInterval(123);
    User().SetMaxUndoActions(7);
    OpenSettings();
    EXPECT_EQ(Text(405, SETTINGS), "123");
    m_iAnswer = 1;
    Press(404);
    EXPECT_EQ(m_Boxes, (std::vector<std::string>{"523 T606/T607 [8] [9]"}));
    EXPECT_EQ(User().GetRecordingInterval(), 123u);
    m_iAnswer = 0;
    Press(404);
    // The reset takes effect without OK, and the open window is filled again: the interval goes
    // from 123 to 500 and the undo limit from 7 to 100.
    EXPECT_EQ(User().GetRecordingInterval(), 500u);
    EXPECT_EQ(User().GetMaxUndoActions(), 100u);
    EXPECT_TRUE(IsOpen(SETTINGS));
    EXPECT_EQ(Text(405, SETTINGS), "500");
    EXPECT_EQ(Text(399, SETTINGS), "100");
}

TEST_F(SaveSettingsTest, ResettingTheExportFormatsAsksFirstAndReportsTheCount)
{
    OpenSettings();
    ShowPage(427);
    m_iAnswer = 1;
    Press(427);
    EXPECT_EQ(m_Boxes, (std::vector<std::string>{"523 T600/T601 [8] [9]"}));
    // Both buttons ask the same question and give the same report.
    for (ObjectHandle_t id : {427, 428})
    {
        m_Boxes.clear();
        m_iAnswer = 0;
        Press(id);
        // "T6030" is text 603 with the count 0 directly behind it.
        EXPECT_EQ(m_Boxes, (std::vector<std::string>{"523 T600/T601 [8] [9]", "521 T602/T6030 [6]"})) << id;
        EXPECT_TRUE(IsOpen(SETTINGS));
    }
}

// --- the set selection ---------------------------------------------------------------------

class SetSelectionTest : public SaveSettingsTest
{
protected:
    // The order matters: the sets must exist before they are synchronized, and the configuration
    // must be ready before the window is filled from it.
    void SetUp() override
    {
        SaveSettingsTest::SetUp();
        ASSERT_TRUE(Workspace().GetImageIDM()->AddSet(Utf8Text("Night"), Utf8Text("Default")));
        ASSERT_TRUE(Workspace().GetImageIDM()->AddSet(Utf8Text("Print"), Utf8Text("Default")));
        // Brings the two new sets into the configuration as exported, so the table starts with all
        // three ticked. A set added later, like "Large" in the last test, starts unticked.
        Active().SynchronizeSets(true, Qo_String(), Qo_String());
        Active().SetImageSet(Utf8Text("Night"));
        OpenSettings();
        ShowPage(436);
    }
    // One string per row, the tick first and then the name, such as "true|Night".
    std::vector<std::string> Table() { return Rows(523, SET_SELECTION); }
};

TEST_F(SetSelectionTest, TheButtonOfARowShowsTheKindsSets)
{
    Press(436);
    ASSERT_TRUE(IsOpen(SET_SELECTION));
    EXPECT_EQ(Table(), (std::vector<std::string>{"true|Default", "true|Night", "true|Print"}));
    Press(521, SET_SELECTION);
    EXPECT_FALSE(IsOpen(SET_SELECTION));
    EXPECT_TRUE(IsOpen(SETTINGS));
    // The same window serves another kind of set, so its table has to be filled anew on each
    // opening.
    Press(438);
    EXPECT_EQ(Table(), (std::vector<std::string>{"true|Default"}));
}

TEST_F(SetSelectionTest, SetAllThenOkListsEverySetAndKeepsTheSelection)
{
    // Changed while the settings window is already open; the table still shows it, as it is filled
    // when the button is pressed.
    Active().SetSetExported(qev::EXPORT_SET_IMAGES, Utf8Text("Print"), false);
    Active().SetSetExported(qev::EXPORT_SET_IMAGES, Utf8Text("Default"), false);
    Press(436);
    EXPECT_EQ(Table(), (std::vector<std::string>{"false|Default", "true|Night", "false|Print"}));
    Press(519, SET_SELECTION);
    EXPECT_EQ(Table(), (std::vector<std::string>{"true|Default", "true|Night", "true|Print"}));
    Press(521, SET_SELECTION);
    EXPECT_FALSE(IsOpen(SET_SELECTION));
    // The combo box offers the ticked sets only, and gets back the two that were left out. "Night"
    // stays selected although "Default" now stands before it.
    EXPECT_EQ(Items(435), (std::vector<std::string>{"Default", "Night", "Print"}));
    EXPECT_EQ(Text(435, SETTINGS), "Night");
}

TEST_F(SetSelectionTest, ClearAllThenOkSaysSoAndKeepsTheWindowOpen)
{
    Press(436);
    Press(520, SET_SELECTION);
    EXPECT_EQ(Table(), (std::vector<std::string>{"false|Default", "false|Night", "false|Print"}));
    Press(521, SET_SELECTION);
    EXPECT_TRUE(IsOpen(SET_SELECTION));
    // The box has no title, hence nothing between the icon and the slash.
    EXPECT_EQ(m_Boxes, (std::vector<std::string>{"521 /T432 [6]"}));
    EXPECT_EQ(Table(), (std::vector<std::string>{"false|Default", "false|Night", "false|Print"}));
    // Escape closes through OK as well.
    m_Boxes.clear();
    Key(GK_ESCAPE, SET_SELECTION);
    EXPECT_TRUE(IsOpen(SET_SELECTION));
    EXPECT_EQ(m_Boxes, (std::vector<std::string>{"521 /T432 [6]"}));
    // With sets ticked again the same key closes the window, so it was only the empty choice that
    // held it open.
    Press(519, SET_SELECTION);
    Key(GK_ESCAPE, SET_SELECTION);
    EXPECT_FALSE(IsOpen(SET_SELECTION));
}

TEST_F(SetSelectionTest, AnUntickedSelectionGivesWayToTheFirstTickedSet)
{
    Press(436);
    Press(520, SET_SELECTION);
    auto* pTable = As<CGUITableView>(523, SET_SELECTION);
    ASSERT_NE(pTable, nullptr);
    // Ticks the third row, "Print", through the table's model. "Night" was selected and is now
    // unticked, so the combo box has to move to "Print".
    pTable->GetModel()->SetValue(2, 0, CGUIValue(true));
    Press(521, SET_SELECTION);
    EXPECT_FALSE(IsOpen(SET_SELECTION));
    EXPECT_EQ(Items(435), (std::vector<std::string>{"Print"}));
    EXPECT_EQ(Text(435, SETTINGS), "Print");
}

TEST_F(SetSelectionTest, AKindWithoutSetsClosesWithoutABoxAndLeavesTheComboBoxEmpty)
{
    // This kind has no sets, so there is nothing that could be ticked. OK must not insist on a
    // tick here, or the window could never be closed.
    Press(448);
    ASSERT_TRUE(IsOpen(SET_SELECTION));
    EXPECT_TRUE(Table().empty());
    Press(520, SET_SELECTION);
    Press(521, SET_SELECTION);
    EXPECT_FALSE(IsOpen(SET_SELECTION));
    EXPECT_TRUE(m_Boxes.empty()) << m_Boxes.front();
    EXPECT_TRUE(Items(447).empty());
}

TEST_F(SetSelectionTest, AfterTheImagesTheFontsButtonsActOnTheFontSetsOnly)
{
    // Added after SetUp synchronized the sets, which is why its row starts as false.
    ASSERT_TRUE(Workspace().GetFontIDM()->AddSet(Utf8Text("Large"), Utf8Text("Default")));
    Press(436);
    Press(521, SET_SELECTION);
    Press(438);
    EXPECT_EQ(Table(), (std::vector<std::string>{"true|Default", "false|Large"}));
    Press(520, SET_SELECTION);
    EXPECT_EQ(Table(), (std::vector<std::string>{"false|Default", "false|Large"}));
    // Clear all in the fonts' table must not reach the images handled just before: their three
    // sets are still exported.
    EXPECT_EQ(Active().CountExportedSets(qev::EXPORT_SET_IMAGES), 3u);
}

} // namespace save_settings_test
