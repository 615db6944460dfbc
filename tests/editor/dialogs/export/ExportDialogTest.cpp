// The export dialog as the user meets it: opened by the export entry of the
// menu and by the tool bar's run-simulation button, its configuration chosen
// in its combo box, its OK pressed, and the progress window in front of the
// export.

#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIListItem.h"
#include "CGUIModelItem.h"
#include "CGUIProgressBar.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIRange.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "DialogManager.h"
#include "ExportConfiguration.h"
#include "ExportDialog.h"
#include "ExportResourcesCmd.h"
#include "LayerConfigView.h"
#include "MessageBoxCmd.h"
#include "NewProjectEditorTest.h"
#include "ProgressDialog.h"
#include "QEVMenuItem.h"
#include "StartSimulationCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace export_dialog_test
{

constexpr Qo_Int32 EXPORT_ID = 502;
constexpr ObjectHandle_t EXPORT_MENU_ENTRY = 193;
constexpr ObjectHandle_t RUN_SIMULATION_BUTTON = 130;

// Only the ID and format vary. The line width of 512 differs from the width of 480 so that the two
// columns cannot be mistaken for each other when the table's rows are compared.
LayerInfo_t Layer(Qo_UInt32 id, Qo_UInt32 format)
{
    LayerInfo_t layer;
    layer.uiLayerID = id;
    layer.uiWidth = 480;
    layer.uiLineWidth = 512;
    layer.uiHeight = 272;
    layer.uiColorFormat = format;
    layer.uiBufferCount = 2;
    return layer;
}

// An editor large enough to show the whole dialog, with the new project
// "List" holding a start dialog and two export configurations.
class ExportDialogTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        // The base set-up and the started editor come first, because the calls below work on the
        // workspace, its settings and its registered dialogs.
        NewProjectEditorTest::SetUp();
        StartEditor(nullptr, 1280, 1024);
        // A fatal failure here keeps the test body from running, so no test goes on without the
        // start dialog "Main" that both configurations name.
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("Main"), 200.0f, 100.0f, 0));
        qev::WorkspaceSettings& settings = Settings();
        settings.AddExportConfiguration(Utf8Text("Board"), Qo_String());
        qev::ExportConfiguration& board = settings.GetExportConfiguration(Utf8Text("Board"));
        board.SetScreenWidth(480);
        board.SetScreenHeight(272);
        board.SetStreamingMode(1);
        // Larger than the greatest signed 32-bit value, 2147483647, so the field shows this number
        // only if the value stays unsigned all the way. Read as signed it would come out as
        // -294967296.
        board.SetROM(4000000000u);
        board.SetGfxWrap(4);
        board.SetLayers({Layer(1, 0x2000000u), Layer(7, 0x4000000u)});
        board.SetPreProcessingScriptPath(Utf8Text("pre.sh"));
        board.SetStartDialog(Utf8Text("Main"));
        // Adding "Board" does not make it active, so this is still the configuration the project
        // began with. It gets no layers, which the tests use to see the layer table emptied.
        qev::ExportConfiguration& first = settings.GetActiveExportConfiguration();
        first.SetScreenWidth(320);
        first.SetScreenHeight(240);
        first.SetStartDialog(Utf8Text("Main"));
        m_FirstName = ToUtf8(settings.GetActiveExportConfigurationName());
        // Message boxes are recorded instead of shown, and each is answered with 0 at once, so no
        // test waits for a user. The lambda holds this fixture's pointer and must not outlive it.
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            m_Boxes.push_back(ToUtf8(box.GetMessage()));
            return 0;
        });
        // Commands queued while the editor started are dropped, so the turns a test runs are spent
        // on its own commands.
        Handler().RemoveAllCommands();
    }
    void TearDown() override
    {
        // The presenter points into this fixture, so it is taken out before anything else is torn
        // down.
        qev::MessageBoxCmd::ResetPresenter();
        NewProjectEditorTest::TearDown();
    }

    static CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    qev::WorkspaceSettings& Settings() { return *Workspace().GetSettings(); }
    qev::DialogManager& Registered() { return *m_pGui->GetDialogManager(); }
    qev::Window& ExportWindow() { return *dynamic_cast<qev::Window*>(Registered().GetDialogWindow(EXPORT_ID)); }
    qev::ProgressDialog& Progress() { return *qev::ProgressDialog::Find(); }
    // Open means both visible and modal. A test that expects false therefore passes as soon as
    // either has ended, while one that expects true needs both.
    bool ExportOpen() { return !ExportWindow().IsInvisible() && Registered().IsModal(EXPORT_ID); }
    // Inside the export window: the settings dialog has controls of the
    // same IDs.
    template <typename T>
    T& Control(ObjectHandle_t id)
    {
        // An EXPECT is used because googletest's ASSERT macros need a function returning void. It
        // names the missing ID or wrong type in the log before the pointer is used.
        auto* pControl = dynamic_cast<T*>(ExportWindow().GetObjectByID(id, false));
        EXPECT_NE(pControl, nullptr) << id;
        return *pControl;
    }
    std::string FieldText(ObjectHandle_t id) { return ToUtf8(Control<CGUIBaseInputField>(id).GetText()); }
    std::string Label(ObjectHandle_t id)
    {
        // The cast to the button base class lets this read push buttons such as 505 as well as
        // radio buttons such as 510.
        return ToUtf8(Control<CGUIBaseButton>(id).GetLabel()->GetText());
    }
    static std::string Text(int id) { return ToUtf8(qev::MessageBoxCmd::Text(id)); }
    std::vector<std::string> ComboTexts(ObjectHandle_t id)
    {
        std::vector<std::string> texts;
        auto& combo = Control<CGUIComboBox>(id);
        for (Qo_UInt32 i = 0; i < combo.GetNumberOfItems(); ++i)
            texts.push_back(ToUtf8(combo.GetItem(i)->GetLabel()->GetText()));
        return texts;
    }
    std::vector<std::vector<std::string>> LayerRows()
    {
        std::vector<std::vector<std::string>> rows;
        // The cells are read from the model, not from what is drawn. The result has one inner
        // vector per row in column order, and an empty table gives an empty vector, not a single
        // empty row.
        CGUITableModel& model = *Control<qev::LayerConfigView>(482).GetModel();
        for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
        {
            rows.emplace_back();
            for (Qo_UInt32 column = 0; column < model.GetColumnCount(); ++column)
                rows.back().push_back(ToUtf8(model.GetItemAt(model.GetIndex(row, column))->GetValue().ToString()));
        }
        return rows;
    }

    // The command of the menu entry or tool-bar button, run as a press runs
    // it: through the command handler, for as many turns as it takes.
    void Press(ObjectHandle_t id)
    {
        // The search covers the whole GUI, unlike Control(), because the menu entry and the
        // tool-bar button lie outside the export window.
        auto* pButton = dynamic_cast<CGUIBaseButton*>(m_pGui->GetObjectByID(id, false));
        // A failed ASSERT leaves only this helper, not the test that called it, which is why tests
        // check ExportOpen() themselves where the rest depends on it.
        ASSERT_NE(pButton, nullptr) << id;
        ASSERT_NE(pButton->GetCommand(), nullptr) << id;
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(pButton->GetCommand()));
        Turns();
    }
    static void Escape()
    {
        // The key goes straight to the event handler. What it sets off runs through the command
        // handler, so callers give it a few turns before they look at the result.
        CGUIKeyboardEvent key(CGUIEvent::KEY_DOWN, 0, 0, GK_ESCAPE);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&key);
    }
    void Turns(int iTurns = 200)
    {
        // Each Process() call is one turn. The default leaves ample room for commands that need
        // several turns, while the tests pass 2 where only a window's showing or hiding is
        // awaited.
        for (int i = 0; i < iTurns; ++i)
            Handler().Process();
    }
    void Choose(const std::string& configuration)
    {
        // The item is looked up by its text, so callers need not know the list's order. No turns
        // follow: the tests expect the new configuration to be active and the tabs refilled as
        // soon as this returns.
        auto& combo = Control<CGUIComboBox>(qev::ExportDialog::CONFIGURATION_COMBO_ID);
        combo.SetSelection(combo.GetItemIndex(Utf8Text(configuration)));
    }

    // Read from the settings in SetUp, so the tests do not depend on how a new project names its
    // first configuration.
    std::string m_FirstName;
    // The message texts in the order shown. It stays empty when an action reports nothing, which
    // the export test checks.
    std::vector<std::string> m_Boxes;
};

TEST_F(ExportDialogTest, TheExportEntryOpensTheDialogFilledFromTheActiveConfiguration)
{
    // Set before the press, because the path field takes its text from the settings when the
    // dialog opens.
    Settings().SetExportPath(TextOf("out"));
    Press(EXPORT_MENU_ENTRY);
    ASSERT_TRUE(ExportOpen());
    EXPECT_EQ(ToUtf8(ExportWindow().GetTitle()), Text(86));
    EXPECT_EQ(FieldText(504), PathOf("out"));
    // "Board" is listed first although it was added second, so the selection checked next cannot
    // simply be the first item of the list.
    EXPECT_EQ(ComboTexts(429), (std::vector<std::string>{"Board", m_FirstName}));
    EXPECT_EQ(ToUtf8(Control<CGUIComboBox>(429).GetSelectionString()), m_FirstName);
    EXPECT_EQ(FieldText(431), "320");
    EXPECT_EQ(FieldText(432), "240");
    EXPECT_EQ(ComboTexts(447), std::vector<std::string>{"Main"});
    EXPECT_TRUE(LayerRows().empty());
    EXPECT_EQ(Label(505), Text(6));
    EXPECT_NE(dynamic_cast<qev::ExportResourcesCmd*>(Control<CGUIButton>(505).GetCommand()), nullptr);
    // The focus starts on 506, the button that cancels, and not on the OK button 505.
    EXPECT_EQ(CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject(), &Control<CGUIButton>(506));
    // The tabs only show the configuration.
    EXPECT_TRUE(Control<CGUIBaseInputField>(431).IsGrayedOut());
    EXPECT_TRUE(Control<CGUICheckBox>(455).IsGrayedOut());

    // Escape is Cancel.
    Escape();
    // Escape only sets the closing off. The window is gone after the command handler has had its
    // turns.
    Turns(2);
    EXPECT_FALSE(ExportOpen());
}

TEST_F(ExportDialogTest, ChoosingAConfigurationMakesItActiveAndRefillsTheTabs)
{
    Press(EXPORT_MENU_ENTRY);
    Choose("Board");
    EXPECT_EQ(ToUtf8(Settings().GetActiveExportConfigurationName()), "Board");
    EXPECT_EQ(FieldText(431), "480");
    EXPECT_EQ(FieldText(432), "272");
    // Streaming mode 1 belongs to button 463. Both buttons are checked so that a selection left on
    // 462 would be noticed.
    EXPECT_TRUE(Control<CGUIRadioButton>(463).IsSelected());
    EXPECT_FALSE(Control<CGUIRadioButton>(462).IsSelected());
    EXPECT_EQ(FieldText(467), "4000000000");
    EXPECT_EQ(FieldText(473), "OpenGL ES");
    EXPECT_EQ(FieldText(485), "pre.sh");
    // The columns are ID, width, line width, height, format and buffer count. Layer(7, 0x4000000u)
    // thus becomes "7", "480", "512", "272", "ARGB8888", "2".
    EXPECT_EQ(LayerRows(), (std::vector<std::vector<std::string>>{{"1", "480", "512", "272", "RGB565", "2"},
                                                                  {"7", "480", "512", "272", "ARGB8888", "2"}}));

    // A stream mode of neither kind leaves the buttons as they were; a
    // configuration without layers empties the table.
    Settings().GetExportConfiguration(Utf8Text(m_FirstName)).SetStreamingMode(7);
    // Mode 7 was set while "Board" was active, so it reaches the tabs only through this switch.
    // Button 463 then remains selected from "Board", although the size and the layers are already
    // those of the other configuration.
    Choose(m_FirstName);
    EXPECT_EQ(ToUtf8(Settings().GetActiveExportConfigurationName()), m_FirstName);
    EXPECT_EQ(FieldText(431), "320");
    EXPECT_TRUE(Control<CGUIRadioButton>(463).IsSelected());
    EXPECT_TRUE(LayerRows().empty());

    // The choice stays when the dialog is cancelled.
    Choose("Board");
    // The configuration becomes active at the moment it is chosen, not on OK, so cancelling has
    // nothing to take back.
    qev::TabFocusingBHVR::ClickObject(&Control<CGUIButton>(506));
    Turns(2);
    EXPECT_FALSE(ExportOpen());
    EXPECT_EQ(ToUtf8(Settings().GetActiveExportConfigurationName()), "Board");
}

// The tabs show the settings tab's choices as texts: the item the settings
// tab selects, but a code of no endianness or alignment as unknown, not as
// the item the settings tab falls back on.
TEST_F(ExportDialogTest, CodesWithoutAnItemShowAsTheSettingsTabOrAsUnknown)
{
    struct Case
    {
        Qo_UInt32 uiGfxWrap, uiFntWrap;
        Qo_Int32 iQuality, iStandardImages, iEndianess, iAlignment;
        std::vector<std::string> shown; // fields 473, 474, 480, 450, 464, 465
    };
    // The rows differ in every code. In the first, endianness 3 and alignment 4 have no item and
    // show as "unknown", while quality 9 and image choice 6 still show an item's text. In the
    // second, endianness 1 and alignment 2 show as "Little Endian" and "Alignment 32-Bit".
    const Case cases[] = {
        {7, 5, 9, 6, 3, 4, {"Pexl", "FreeType", "HIGH", "All", "unknown", "unknown"}},
        {3, 1, 0, 2, 1, 2, {"OpenGL", "RuneSet", "LOW", "Used", "Little Endian", "Alignment 32-Bit"}},
    };
    Press(EXPORT_MENU_ENTRY);
    for (const Case& c : cases)
    {
        qev::ExportConfiguration& board = Settings().GetExportConfiguration(Utf8Text("Board"));
        board.SetGfxWrap(c.uiGfxWrap);
        board.SetFntWrap(c.uiFntWrap);
        board.SetExportQuality(c.iQuality);
        board.SetExportVeltraImages(c.iStandardImages);
        board.SetFileEndianess(c.iEndianess);
        board.SetFileAlignment(c.iAlignment);
        // On the second pass "Board" is still selected from the first. Going to the other
        // configuration and back makes choosing it a real change, so the fields are filled with
        // the new codes.
        Choose(m_FirstName);
        Choose("Board");
        std::vector<std::string> shown;
        // The IDs must stay in the order in which each case lists its texts, since the two vectors
        // are compared element by element.
        for (const ObjectHandle_t id : {473, 474, 480, 450, 464, 465})
            shown.push_back(FieldText(id));
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(ExportDialogTest, TheProjectsOwnPlayerIsOfferedOnlyWhenItIsThere)
{
    MakeFile("own_player", "#!/bin/sh\n");
    struct Case
    {
        const char* name;
        std::string path;
        std::string label;
        bool offered;
    };
    // Only an existing file is offered. A missing path and a folder are still shown as the label,
    // and only an empty path is replaced by "<NOT SET>".
    const Case cases[] = {
        {"none set", "", "<NOT SET>", false},
        {"set but missing", PathOf("absent"), PathOf("absent"), false},
        {"a folder", PathOf("list"), PathOf("list"), false},
        {"there", PathOf("own_player"), PathOf("own_player"), true},
    };
    for (const Case& c : cases)
    {
        Settings().SetCustomizedSimulator(Utf8Text(c.path));
        // The wish to use the own player is on in every case, so the path alone decides. Where the
        // player cannot be offered, the selection falls back to button 509 despite the flag.
        Settings().SetUseCustomizedSimulator(true);
        Press(EXPORT_MENU_ENTRY);
        EXPECT_EQ(Label(510), c.label) << c.name;
        EXPECT_EQ(Control<CGUIRadioButtonGroup>(508).IsGrayedOut(), !c.offered) << c.name;
        EXPECT_EQ(Control<CGUIRadioButton>(510).IsGrayedOut(), !c.offered) << c.name;
        EXPECT_EQ(Control<CGUIRadioButton>(510).IsSelected(), c.offered) << c.name;
        EXPECT_EQ(Control<CGUIRadioButton>(509).IsSelected(), !c.offered) << c.name;
        // Hidden again so that the next case's press opens the dialog anew and fills it from the
        // changed settings.
        Registered().HideDialog(EXPORT_ID);
    }
}

TEST_F(ExportDialogTest, RunSimulationRelabelsTheDialogAndTheNextExportSetsItBack)
{
    // The two flags get opposite values so that boxes 455 and 454, which show them, could not be
    // swapped unnoticed.
    Settings().GetActiveExportConfiguration().SetExportHeader(true);
    Settings().GetActiveExportConfiguration().SetExportFile(false);
    Press(RUN_SIMULATION_BUTTON);
    ASSERT_TRUE(ExportOpen());
    EXPECT_EQ(ToUtf8(ExportWindow().GetTitle()), Text(37));
    EXPECT_EQ(Label(505), Text(653));
    // The same button 505 serves both uses of the dialog. Its command is exchanged along with its
    // label, so pressing it starts the simulation here and exports after the menu entry.
    EXPECT_NE(dynamic_cast<qev::StartSimulationCmd*>(Control<CGUIButton>(505).GetCommand()), nullptr);
    EXPECT_EQ(Label(506), Text(7));
    EXPECT_TRUE(Control<CGUIObject>(504).IsInvisible());
    EXPECT_TRUE(Control<CGUIObject>(507).IsInvisible());
    EXPECT_TRUE(Control<CGUICheckBox>(455).IsSelected());
    EXPECT_FALSE(Control<CGUICheckBox>(454).IsSelected());
    EXPECT_EQ(ToUtf8(Control<CGUIBaseTextField>(457).GetLabel()->GetText()), Text(385));
    Registered().HideDialog(EXPORT_ID);

    // The boxes follow the configuration every time, not their last state.
    Settings().GetActiveExportConfiguration().SetExportHeader(false);
    // The box is ticked by hand while the configuration's flag is false. Opening the dialog again
    // has to clear it.
    Control<CGUICheckBox>(454).SetSelected(true);
    Press(RUN_SIMULATION_BUTTON);
    EXPECT_FALSE(Control<CGUICheckBox>(455).IsSelected());
    EXPECT_FALSE(Control<CGUICheckBox>(454).IsSelected());
    Registered().HideDialog(EXPORT_ID);

    // Both uses share one window, so the export entry must restore the title, the OK label and the
    // text of 457, and show 504 and 507 again.
    Press(EXPORT_MENU_ENTRY);
    EXPECT_EQ(ToUtf8(ExportWindow().GetTitle()), Text(86));
    EXPECT_EQ(Label(505), Text(6));
    EXPECT_FALSE(Control<CGUIObject>(504).IsInvisible());
    EXPECT_FALSE(Control<CGUIObject>(507).IsInvisible());
    EXPECT_EQ(ToUtf8(Control<CGUIBaseTextField>(457).GetLabel()->GetText()), Text(381));
}

TEST_F(ExportDialogTest, OkExportsTheProjectIntoTheTypedFolderBehindTheProgressWindow)
{
    MakeFolder("out");
    Press(EXPORT_MENU_ENTRY);
    // The path is typed into the open dialog and not set in the settings, so finding it there at
    // the end shows that OK stored it.
    Control<CGUIBaseInputField>(504).SetText(TextOf("out"));
    // Executed without Press(), whose 200 turns could finish the export before the loop below gets
    // to look at the progress window.
    Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(Control<CGUIButton>(505).GetCommand()));
    bool bProgressShown = false;
    // One turn at a time, because the progress window is up only for part of the export. The loop
    // ends when the dialog closes, and the limit of 300 keeps a stuck export from hanging the
    // test.
    for (int i = 0; i < 300 && ExportOpen(); ++i)
    {
        Handler().Process();
        // Once true it stays true, so a single turn with the window both visible and modal is
        // enough.
        bProgressShown = bProgressShown || (!Progress().IsHidden() && Registered().IsModal(871));
    }
    EXPECT_FALSE(ExportOpen());
    EXPECT_TRUE(bProgressShown);
    EXPECT_TRUE(Progress().IsHidden());
    EXPECT_EQ(m_Boxes, std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::exists(m_Dir / "out" / "RavelrunConfig.xml"));
    EXPECT_TRUE(std::filesystem::exists(m_Dir / "out" / "Main.xml"));
    EXPECT_EQ(ToUtf8(Settings().GetExportPath()), PathOf("out"));
}

// The progress window on its own.
class ProgressDialogTest : public ExportDialogTest
{
protected:
    CGUIButton& CancelButton() { return *Progress().GetCancelButton(); }
    std::string BarState()
    {
        // Gives value and maximum in one string, so a failed comparison shows both at once.
        const CGUIRange& range = Progress().GetBar()->GetRange();
        return std::to_string(range.GetValue()) + " of " + std::to_string(range.GetMaxValue());
    }
};

TEST_F(ProgressDialogTest, StepsMoveTheBarToTheStepsDoneBefore)
{
    // The bar and texts are set by Show() itself. No turns are needed here, as only the window's
    // appearing waits for the command handler.
    Progress().Show(Utf8Text("Title"), Utf8Text("Text"), 10, true);
    EXPECT_EQ(BarState(), "0 of 10");
    Progress().Step();
    EXPECT_EQ(BarState(), "0 of 10") << "the first step shows 0";
    // The bar shows the steps finished before the current one. After n steps it stands at n - 1,
    // so ten steps give "9 of 10" while GetStepsDone() already returns 10.
    for (int i = 1; i < 10; ++i)
        Progress().Step();
    EXPECT_EQ(BarState(), "9 of 10");
    EXPECT_EQ(Progress().GetStepsDone(), 10u);
    EXPECT_EQ(ToUtf8(Progress().GetTitle()), "Title");
    EXPECT_EQ(ToUtf8(Progress().GetStepText()), "Text");
    EXPECT_EQ(ToUtf8(Progress().GetUpperText()), Text(434)) << "Show keeps the upper line";
    Progress().SetUpperText(Utf8Text("Upper"));
    // Shown again without a Hide() between. The count and the bar start over with the new maximum,
    // but the upper line set by SetUpperText() stays.
    Progress().Show(Utf8Text("Again"), Utf8Text("Lower"), 3, true);
    EXPECT_EQ(ToUtf8(Progress().GetUpperText()), "Upper");
    EXPECT_EQ(BarState(), "0 of 3");
    EXPECT_EQ(Progress().GetStepsDone(), 0u);
}

TEST_F(ProgressDialogTest, TheCancelButtonWorksOncePerShowAndOnlyWhereCancelling)
{
    Progress().Show(Utf8Text("T"), Utf8Text("t"), 3, false);
    Turns(2);
    EXPECT_TRUE(CancelButton().IsInvisible());
    // Showing the window again with cancelling allowed must bring back the button that the
    // previous Show() hid.
    Progress().Show(Utf8Text("T"), Utf8Text("t"), 3, true);
    Turns(2);
    ASSERT_FALSE(Progress().IsHidden());
    EXPECT_TRUE(Registered().IsModal(871));
    EXPECT_FALSE(CancelButton().IsInvisible());
    EXPECT_FALSE(CancelButton().IsGrayedOut());

    // Escape presses the cancel button.
    Escape();
    Turns(2);
    EXPECT_TRUE(Progress().IsCancelled());
    EXPECT_TRUE(CancelButton().IsGrayedOut());
    // Grayed out and disabled, the button takes no second press in this showing.
    EXPECT_TRUE(CancelButton().IsDisabled());
    // Work may go on for a step after the cancel, so a step must not clear the flag before the
    // caller has read it.
    Progress().Step();
    EXPECT_TRUE(Progress().IsCancelled()) << "until Hide";
    // No turns follow. Hiding, clearing the flag and ending the modal state all take effect within
    // the call, whereas showing waits for the handler.
    Progress().Hide();
    EXPECT_FALSE(Progress().IsCancelled());
    EXPECT_TRUE(Progress().IsHidden());
    EXPECT_FALSE(Registered().IsModal(871));
}

TEST_F(ProgressDialogTest, AHideBeforeTheQueuedShowKeepsTheWindowHidden)
{
    Progress().Show(Utf8Text("T"), Utf8Text("t"), 3, true);
    EXPECT_TRUE(Progress().IsHidden()) << "shown by the command handler";
    // The show is still queued at this point. The hide has to cancel it, or the turns below would
    // bring up a modal window that nobody closes.
    Progress().Hide();
    Turns(2);
    EXPECT_TRUE(Progress().IsHidden());
    EXPECT_FALSE(Registered().IsModal(871));

    // A show after the hide, before either ran, still comes up modal.
    Progress().Show(Utf8Text("T"), Utf8Text("t"), 3, true);
    Progress().Hide();
    // The last call wins. The hide may cancel only the show before it and not this one.
    Progress().Show(Utf8Text("T"), Utf8Text("t"), 3, true);
    Turns(2);
    EXPECT_FALSE(Progress().IsHidden());
    EXPECT_TRUE(Registered().IsModal(871));
    Progress().Hide();
}

} // namespace export_dialog_test
