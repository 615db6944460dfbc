/*
 * Drives the commands behind the export configuration manager against real dialog windows and
 * checks what they leave in the workspace settings, the controls and the message boxes. The
 * fixture looks up the controls once, and the tests then put a name, a tick or a choice into them
 * before running a command, because the command is given only a dialog ID and an action number.
 * Actions 276 to 278 switch the manager between creating, renaming and removing, 279 to 281 carry
 * these out, and 287 closes it. Results are read back from the settings and from the combo box in
 * the settings window.
 */
#include "../../project/OpenEditorTestSupport.h"

#include "CGUIBaseButton.h"
#include "CGUICheckBox.h"
#include "CGUICommandHandler.h"
#include "CGUIServices.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIInputField.h"
#include "ComboSwitchExportConfigurationCmd.h"
#include "ControlHelpers.h"
#include "DialogManager.h"
#include "ExportConfiguration.h"
#include "ManageExportConfigurationsCmd.h"
#include "ShowManageExportConfigurationsCmd.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// The manager's own window (271) and the settings window (379) with its own
// configuration combo box.
class ManageExportConfigurationsCmdTest : public OpenEditorTest
{
protected:
    // The base setup must come first, since the settings and dialogs used below are reached
    // through it. A failed ASSERT here also keeps the test body from running, so tests can use the
    // control pointers without checking them.
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        LoadNumberedTexts();
        m_Active = ToUtf8(Settings().GetActiveExportConfigurationName());
        auto* pWindow = dynamic_cast<CGUICompositeObject*>(Dialogs().GetDialogWindow(271));
        auto* pSettingsWindow = dynamic_cast<CGUICompositeObject*>(Dialogs().GetDialogWindow(379));
        ASSERT_NE(pWindow, nullptr);
        ASSERT_NE(pSettingsWindow, nullptr);
        m_pName = dynamic_cast<CGUIInputField*>(pWindow->GetObjectByID(274, false));
        m_pConfigurations = dynamic_cast<CGUIComboBox*>(pWindow->GetObjectByID(285, false));
        m_pCopy = dynamic_cast<CGUICheckBox*>(pWindow->GetObjectByID(286, false));
        ASSERT_NE(m_pName, nullptr);
        ASSERT_NE(m_pConfigurations, nullptr);
        ASSERT_NE(m_pCopy, nullptr);
        // Searched inside window 379 and not across the whole GUI, because the export dialog 502
        // has a combo box with ID 429 too.
        m_pSettingsCombo = dynamic_cast<CGUIComboBox*>(pSettingsWindow->GetObjectByID(429, false));
        ASSERT_NE(m_pSettingsCombo, nullptr);
        FillConfigurations(m_Active);
        // Drops what the setup logged, so that a test sees only the lines its own steps cause.
        m_Log.lines.clear();
    }

    qev::WorkspaceSettings& Settings() { return *Workspace().GetSettings(); }
    qev::DialogManager& Dialogs() { return *m_pGui->GetDialogManager(); }
    // Keeps the order in which the settings return the names, so comparisons with this list check
    // order as well as content.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const Qo_String& name : Settings().GetExportConfigurationNames())
            names.push_back(ToUtf8(name));
        return names;
    }
    // The manager's combo box as its dialog fills it, with one chosen.
    void FillConfigurations(const std::string& selected)
    {
        ControlHelpers::FillComboBoxByID(m_pGui.get(), 285, Settings().GetExportConfigurationNames(),
                                         Utf8Text(selected));
    }
    // Passes the settings window 379 as the first argument. The test about the export dialog
    // builds its command by hand to pass 502 instead.
    void Run(Qo_Int32 action)
    {
        qev::ManageExportConfigurationsCmd command(379, action);
        command.Do();
    }

    // The name that was active before the test changed anything. The rename and remove tests also
    // count on it being the only configuration at the start.
    std::string m_Active;
    CGUIInputField* m_pName = nullptr;
    CGUIComboBox* m_pConfigurations = nullptr;
    CGUICheckBox* m_pCopy = nullptr;
    CGUIComboBox* m_pSettingsCombo = nullptr;
};

TEST_F(ManageExportConfigurationsCmdTest, EachModeShowsItsControlsAndCloseHidesThemAll)
{
    struct Case
    {
        Qo_Int32 action;
        std::set<Qo_Int32> visible;
    };
    const Case cases[] = {
        {276, {272, 274, 286, 279}},
        {277, {273, 274, 284, 285, 280}},
        {278, {283, 285, 281}},
        {287, {}},
    };
    // Ticked beforehand, so the check after the loop fails if no command clears it.
    m_pCopy->SetSelected(true);
    for (const Case& c : cases)
    {
        Run(c.action);
        // Control 282 is in none of the sets, so it has to be hidden in each mode. Nothing is
        // reset between cases, which tests the switch itself: going from 277 to 278 must hide 273,
        // 274, 280 and 284, keep 285 and show 281 and 283.
        for (const Qo_Int32 id : {272, 273, 274, 286, 282, 283, 284, 285, 279, 280, 281})
            EXPECT_EQ(!m_pGui->GetObjectByID(id, false)->IsInvisible(), c.visible.count(id) == 1)
                << "action " << c.action << ", control " << id;
    }
    EXPECT_FALSE(m_pCopy->IsSelected()) << "the create mode starts without a copy";
}

TEST_F(ManageExportConfigurationsCmdTest, CreateAddsAnEmptyOrACopiedConfigurationWithoutActivatingIt)
{
    // The width 123 marks the active configuration: "Copy" must come out with 123, "Empty" with
    // the width of a newly built configuration.
    Settings().GetActiveExportConfiguration().SetScreenWidth(123);
    struct Case
    {
        const char* name;
        bool copy;
        // Read only when copy is true, so the 0 given for "Empty" plays no part.
        Qo_Int32 width;
    };
    const Case cases[] = {{"Copy", true, 123}, {"Empty", false, 0}};
    const Qo_Int32 defaultWidth = [] {
        qev::ExportConfiguration fresh;
        return fresh.GetScreenWidth();
    }();
    for (const Case& c : cases)
    {
        m_pName->SetText(Utf8Text(c.name));
        m_pCopy->SetSelected(c.copy);
        Dialogs().ShowDialog(271, 4, 1, 0);
        Run(279);
        // An ASSERT, because the next check reads the configuration by this name.
        ASSERT_TRUE(Settings().HasExportConfiguration(Utf8Text(c.name))) << c.name;
        EXPECT_EQ(Settings().GetExportConfiguration(Utf8Text(c.name)).GetScreenWidth(),
                  c.copy ? c.width : defaultWidth)
            << c.name;
        EXPECT_EQ(ToUtf8(Settings().GetActiveExportConfigurationName()), m_Active) << c.name;
        // The dialog is shown again, and the settings list the new one.
        EXPECT_EQ(Boxes(), std::vector<std::string>{}) << c.name;
        EXPECT_TRUE(Dialogs().IsModal(271)) << c.name;
        EXPECT_EQ(ToUtf8(m_pSettingsCombo->GetSelectedItemString()), m_Active) << c.name;
        // Compared with the current list, as the count grows from two after "Copy" to three after
        // "Empty".
        EXPECT_EQ(m_pSettingsCombo->GetNumberOfItems(), Settings().GetExportConfigurationNames().size()) << c.name;
        Dialogs().HideDialog(271);
    }
}

TEST_F(ManageExportConfigurationsCmdTest, AnEmptyOrTakenNameIsRefusedWithABoxAndChangesNothing)
{
    struct Case
    {
        Qo_Int32 action;
        std::string name;
        std::string box;
    };
    // The last case renames the chosen configuration to the name it already has, which is refused
    // as taken just like a new one of that name.
    const Case cases[] = {
        {279, "", Box("", "T597")},
        {280, "", Box("", "T597")},
        {279, m_Active, Box("", "'" + m_Active + "' T673")},
        {280, m_Active, Box("", "'" + m_Active + "' T673")},
    };
    const std::vector<std::string> before = Names();
    for (const Case& c : cases)
    {
        m_pName->SetText(Utf8Text(c.name));
        Dialogs().ShowDialog(271, 4, 1, 0);
        Run(c.action);
        // Expects exactly one box in each round, so boxes from earlier rounds must not be reported
        // again.
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box}) << c.action << " '" << c.name << "'";
        EXPECT_EQ(Names(), before) << c.action << " '" << c.name << "'";
        EXPECT_TRUE(Dialogs().IsModal(271)) << "the dialog stays open";
        Dialogs().HideDialog(271);
    }
}

TEST_F(ManageExportConfigurationsCmdTest, RenamingTheActiveConfigurationKeepsItActiveUnderItsNewName)
{
    m_pName->SetText(Utf8Text("Renamed"));
    Run(280);
    // The whole list is compared, which shows that the new name replaced the old entry and was not
    // added beside it.
    EXPECT_EQ(Names(), std::vector<std::string>{"Renamed"});
    EXPECT_EQ(ToUtf8(Settings().GetActiveExportConfigurationName()), "Renamed");
    EXPECT_EQ(ToUtf8(m_pSettingsCombo->GetSelectedItemString()), "Renamed");
}

TEST_F(ManageExportConfigurationsCmdTest, RemovingTakesAConfigurationAwayButNeverTheLastOne)
{
    Run(278);
    Run(281);
    EXPECT_EQ(Names(), std::vector<std::string>{m_Active}) << "the only configuration stays";
    EXPECT_EQ(m_pConfigurations->GetSelection(), 0);

    Settings().AddExportConfiguration(Utf8Text("Zweite"), Qo_String());
    // The second configuration went straight into the settings, so the combo box is refilled by
    // hand. With the active one chosen, removing it must make "Zweite" active.
    FillConfigurations(m_Active);
    Run(281);
    EXPECT_EQ(Names(), std::vector<std::string>{"Zweite"});
    EXPECT_EQ(ToUtf8(Settings().GetActiveExportConfigurationName()), "Zweite");
    EXPECT_EQ(ToUtf8(m_pSettingsCombo->GetSelectedItemString()), "Zweite");
}

TEST_F(ManageExportConfigurationsCmdTest, TheSettingsWindowsComboBoxIsRefilledAndNotTheExportDialogs)
{
    // The export dialog holds a combo box of the same ID.
    auto* pExportWindow = dynamic_cast<CGUICompositeObject*>(Dialogs().GetDialogWindow(502));
    ASSERT_NE(pExportWindow, nullptr);
    auto* pExportCombo = dynamic_cast<CGUIComboBox*>(pExportWindow->GetObjectByID(429, false));
    ASSERT_NE(pExportCombo, nullptr);
    // Both combo boxes start empty, so the counts at the end tell which of them was refilled.
    pExportCombo->RemoveAllItems();
    m_pSettingsCombo->RemoveAllItems();
    Settings().AddExportConfiguration(Utf8Text("Zweite"), Qo_String());
    m_pName->SetText(Utf8Text("Dritte"));
    qev::ManageExportConfigurationsCmd(502, 279).Do();
    // Three entries: the one from the start, "Zweite" and the newly created "Dritte". The settings
    // combo box gets them although the command was given 502.
    EXPECT_EQ(m_pSettingsCombo->GetNumberOfItems(), 3u);
    EXPECT_EQ(ToUtf8(m_pSettingsCombo->GetSelectedItemString()), m_Active);
    EXPECT_EQ(pExportCombo->GetNumberOfItems(), 0u);
}

TEST_F(ManageExportConfigurationsCmdTest, TheChosenConfigurationGoesIntoTheNameField)
{
    struct Case
    {
        const char* name;
        bool fill;
        std::string expected;
    };
    const Case cases[] = {{"a choice", true, m_Active}, {"no choice", false, "typed"}};
    for (const Case& c : cases)
    {
        // Setup has already filled this combo box, so it must be emptied for the case without a
        // choice, where the typed text has to survive.
        m_pConfigurations->RemoveAllItems();
        if (c.fill)
            FillConfigurations(m_Active);
        m_pName->SetText(Utf8Text("typed"));
        qev::ComboSwitchExportConfigurationCmd command(285, 274);
        command.Do();
        EXPECT_EQ(ToUtf8(m_pName->GetText()), c.expected) << c.name;
    }
    // The show command asks for the manager, pulled into view.
    const qev::ShowManageExportConfigurationsCmd show(379);
    EXPECT_EQ(show.GetDialogID(), 271);
    EXPECT_EQ(show.GetPositionMode(), 4);
    EXPECT_EQ(show.GetAskingDialogID(), 379);
}

TEST_F(ManageExportConfigurationsCmdTest, ShowingListsTheConfigurationsAndEmptiesTheNameField)
{
    Settings().AddExportConfiguration(Utf8Text("Zweite"), Qo_String());
    // An empty list and a filled name field are the opposite of what showing should leave, so the
    // checks pass only if the command sets both.
    m_pConfigurations->RemoveAllItems();
    m_pName->SetText(Utf8Text("typed"));
    qev::ShowManageExportConfigurationsCmd(379).Do();
    EXPECT_TRUE(Dialogs().IsModal(271));
    EXPECT_EQ(m_pConfigurations->GetNumberOfItems(), 2u);
    EXPECT_EQ(ToUtf8(m_pConfigurations->GetSelectedItemString()), m_Active);
    EXPECT_EQ(ToUtf8(m_pName->GetText()), "");
}

TEST_F(ManageExportConfigurationsCmdTest, ShowingGivesTheButtonsTheirCommands)
{
    qev::ShowManageExportConfigurationsCmd(379).Do();
    for (const Qo_Int32 id : {279, 280, 281, 287})
    {
        auto* pButton = dynamic_cast<CGUIBaseButton*>(m_pGui->GetObjectByID(id, false));
        ASSERT_NE(pButton, nullptr) << id;
        // Checks only the kind of command. That a button carries the right action is tested below
        // by running the commands of 287 and 279.
        EXPECT_NE(dynamic_cast<qev::ManageExportConfigurationsCmd*>(pButton->GetCommand()), nullptr) << id;
    }
    // The close button's command closes the manager.
    auto* pClose = dynamic_cast<CGUIBaseButton*>(m_pGui->GetObjectByID(287, false));
    pClose->GetCommand()->Do();
    // The handler gets its turn before the check, so closing may be left to a command waiting
    // there.
    Registry()->GetCommandHandler()->Process();
    EXPECT_FALSE(Dialogs().IsModal(271));
    // The name typed into the manager goes into a new configuration.
    qev::ShowManageExportConfigurationsCmd(379).Do();
    // Typed after showing, because showing empties the name field.
    m_pName->SetText(Utf8Text("Third"));
    dynamic_cast<CGUIBaseButton*>(m_pGui->GetObjectByID(279, false))->GetCommand()->Do();
    EXPECT_TRUE(Settings().HasExportConfiguration(Utf8Text("Third")));
}

} // namespace
