// The settings window as the user meets it: opened through the menu entry's
// command, its three tabs filled from the user settings, the open project
// and its active export configuration, the configuration combo box, the
// colour swatches, the layer table with its dialog and the list of answered
// folder trusts.

#include "CGUIButton.h"
#include "CGUIBaseRadioButton.h"
#include "CGUIGeometryObject.h"
#include "CGUITabItem.h"
#include "ExportConfiguration.h"
#include "CGUICommandHandler.h"
#include "CGUIServices.h"
#include "ForgetProjectFolderTrustCmd.h"
#include "RemoveLayerConfigCmd.h"
#include "HelpLinkMap.h"
#include "SettingsDialogTestSupport.h"
#include "TabFocusingBHVR.h"
#include "UserSettings.h"
#include "Window.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

namespace settings_dialog_test
{

// Window ID of the dialog for one layer; the helpers need it to find the dialog's fields instead
// of those of the settings window.
constexpr Qo_Int32 LAYER_DIALOG = 493;
// Window ID of the colour picker that a swatch opens.
constexpr Qo_Int32 PICKER = 891;

// Shared by the whole process, so a test sets the values it checks before it opens the window.
qev::UserSettings& User()
{
    return *qev::UserSettings::GetInstance();
}

// The parameters stand in the order of the table's columns: Layer(9, 64, 64, 64, 0x4000000, 3)
// shows as "9|64|64|64|ARGB8888|3".
LayerInfo_t Layer(Qo_UInt32 uiID, Qo_UInt32 uiWidth, Qo_UInt32 uiLineWidth, Qo_UInt32 uiHeight, Qo_UInt32 uiFormat,
                  Qo_UInt32 uiBuffers)
{
    LayerInfo_t layer;
    layer.uiLayerID = uiID;
    layer.uiWidth = uiWidth;
    layer.uiLineWidth = uiLineWidth;
    layer.uiHeight = uiHeight;
    layer.uiColorFormat = uiFormat;
    layer.uiBufferCount = uiBuffers;
    return layer;
}

class SettingsWindowTest : public SettingsDialogTest
{
protected:
    qev::WorkspaceSettings& Project() { return *Workspace().GetSettings(); }
    // The configuration that is active at the time of the call, so after a choice in the combo box
    // it is a different one.
    qev::ExportConfiguration& Active() { return Project().GetActiveExportConfiguration(); }
    // A missing object is recorded as a failure and reported as not grayed out, so the test goes
    // on without using a null pointer.
    bool GrayedOut(ObjectHandle_t id)
    {
        CGUIObject* pObject = Object(id);
        EXPECT_NE(pObject, nullptr) << id;
        return pObject != nullptr && pObject->IsGrayedOut();
    }
    // Grayed out together with everything inside it, or neither.
    bool GrayedOutWhole(ObjectHandle_t id)
    {
        // The object itself sets the state that everything inside it is compared with.
        const bool bGrayedOut = GrayedOut(id);
        // Walks the tree with a stack of its own instead of recursion. Each object taken off is
        // compared and its children are put on, so nested groups are reached at any depth. A
        // mismatch fails the test here; the returned value is only the state of the outermost
        // object.
        std::vector<CGUIObject*> open{Object(id)};
        while (!open.empty())
        {
            CGUIObject* pObject = open.back();
            open.pop_back();
            EXPECT_EQ(pObject->IsGrayedOut(), bGrayedOut) << "inside " << id;
            // Only composite objects have children; for others the cast gives null and the branch
            // ends.
            if (auto* pComposite = dynamic_cast<CGUICompositeObject*>(pObject))
                for (Qo_UInt32 i = 0; i < pComposite->GetChildCount(); ++i)
                    open.push_back(pComposite->GetChild(i));
        }
        return bGrayedOut;
    }
};

// --- the window and its tabs ---------------------------------------------------------------

TEST_F(SettingsWindowTest, TheMenuEntryOpensTheWindowWithItsTabsAndButtons)
{
    OpenSettings();
    // Opening the window must log nothing. Each logged line becomes a failure of its own, so that
    // its text appears in the test's output.
    for (const std::string& line : m_Log.lines)
        ADD_FAILURE() << line;
    auto* pFrame = dynamic_cast<qev::Window*>(&Window());
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetWidth(), 715.0f);
    EXPECT_EQ(pFrame->GetHeight(), 800.0f);
    Qo_String link;
    ASSERT_TRUE(HelpLinkMap::GetLink(SETTINGS, link));
    EXPECT_EQ(ToUtf8(link), "qev-manual/settings");
    auto* pTabs = As<CGUITabContainer>(383);
    ASSERT_NE(pTabs, nullptr);
    for (ObjectHandle_t page : {384, 385, 386})
        EXPECT_NE(As<CGUITabItem>(page), nullptr) << page;
    // A project is open, so its two tabs can be used; without one they are grayed out.
    EXPECT_FALSE(GrayedOut(385));
    EXPECT_FALSE(GrayedOut(386));
    for (ObjectHandle_t page : {430, 466, 483})
        EXPECT_NE(As<CGUITabItem>(page), nullptr) << page;
    // The inner tabs have help links of their own, here with an anchor into the page.
    ASSERT_TRUE(HelpLinkMap::GetLink(466, link));
    EXPECT_EQ(ToUtf8(link), "qev-manual/settings/export_settings#target");

    // The behaviour of the client area decides which buttons Escape and the confirm key stand for,
    // and the order in which the tab key walks.
    auto* pKeys = dynamic_cast<qev::TabFocusingBHVR*>(pFrame->GetClientArea()->GetBehaviour());
    ASSERT_NE(pKeys, nullptr);
    EXPECT_EQ(pKeys->GetCancelObjectID(), 388);
    EXPECT_EQ(pKeys->GetConfirmObjectID(), 387);
    // The linked list is copied so that its end can be checked by index.
    std::vector<ObjectHandle_t> order;
    for (auto* pNode = pKeys->GetTabOrder().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        order.push_back(pNode->m_Element);
    // Guards the indexing below: with three or more entries the first field, OK and Cancel are
    // three different places.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order.front(), 390);
    // OK comes next to last and Cancel last. The order between them and the first field is left
    // open.
    EXPECT_EQ(order[order.size() - 2], 387);
    EXPECT_EQ(order.back(), 388);
}

TEST_F(SettingsWindowTest, EscapeAndCancelCloseTheWindowAndOkHidesIt)
{
    // Each way of closing gets a window opened anew, so one that failed to close cannot pass for
    // the next.
    OpenSettings();
    Key(GK_ESCAPE);
    EXPECT_FALSE(IsOpen(SETTINGS));
    OpenSettings();
    Press(388);
    EXPECT_FALSE(IsOpen(SETTINGS));
    OpenSettings();
    Press(387);
    EXPECT_FALSE(IsOpen(SETTINGS));
}

TEST_F(SettingsWindowTest, TheGlobalTabShowsTheUserSettings)
{
    // Everything is set before the window opens, because the fields are filled at that moment.
    User().SetProjectPath(TextOf("projects"));
    User().SetShowTooltips(false);
    User().SetAutoOpenConsole(true);
    User().SetMaxUndoActions(37);
    User().SetRecordingInterval(250);
    User().SetGuidelineColor(0xFF102030u);
    OpenSettings();
    EXPECT_EQ(Text(390), PathOf("projects"));
    EXPECT_FALSE(Checked(396));
    EXPECT_TRUE(Checked(394));
    EXPECT_EQ(Text(399), "37");
    EXPECT_EQ(Text(405), "250");
    auto* pSwatch = As<CGUIGeometryObject>(400);
    ASSERT_NE(pSwatch, nullptr);
    EXPECT_EQ(pSwatch->GetFillColor(), 0xFF102030u);
    // The box lists the language files by file name, and the test has just this one.
    EXPECT_EQ(Items(392), (std::vector<std::string>{"English.lng"}));
}

TEST_F(SettingsWindowTest, TheProjectTabShowsTheProjectsSettings)
{
    Project().SetImportPath(Utf8Text("imports"));
    Project().SetCopyIdenticalFiles(false);
    Project().SetGridSize(12, 14);
    OpenSettings();
    EXPECT_EQ(Text(407), "imports");
    EXPECT_EQ(Text(423), "12");
    EXPECT_EQ(Text(424), "14");
    // The box asks the opposite of the setting.
    EXPECT_TRUE(Checked(420));
    // Closed and opened again, since the box takes up a changed setting only when the window is
    // filled.
    Press(388);
    Project().SetCopyIdenticalFiles(true);
    OpenSettings();
    EXPECT_FALSE(Checked(420));
}

TEST_F(SettingsWindowTest, WithoutAProjectTheProjectAndExportTabsAreGrayedOutAndTheFirstTabShows)
{
    Project().SetImportPath(Utf8Text("imports"));
    OpenSettings();
    // Leaves the third tab in front. It will be grayed out on the next opening, so the window has
    // to go back to the first by itself.
    As<CGUITabContainer>(383)->SetActiveTab(2);
    Press(388);
    Workspace().Close(false);
    ASSERT_TRUE(Workspace().IsUninitialized());
    OpenSettings();
    EXPECT_TRUE(GrayedOut(385));
    EXPECT_TRUE(GrayedOut(386));
    EXPECT_EQ(As<CGUITabContainer>(383)->GetActiveTabIndex(), 0);
    // The fields show what the settings hold after closing, not the "imports" left from the
    // project before.
    EXPECT_EQ(Text(407), ToUtf8(Project().GetImportPath()));
    EXPECT_NE(Text(407), "imports");
}

// --- the export tab ------------------------------------------------------------------------

TEST_F(SettingsWindowTest, CodesWithoutAnItemShowTheirFallbacks)
{
    // None of these four codes has an entry in its combo box. The list for 473, for example, has
    // five entries, so 7 lies behind its end.
    Active().SetGfxWrap(7);
    Active().SetFntWrap(5);
    Active().SetExportQuality(9);
    Active().SetFileAlignment(4);
    OpenSettings();
    // The fallback is a chosen entry, not simply the first or last: "Pexl" is the second of five.
    EXPECT_EQ(Text(473), "Pexl");
    EXPECT_EQ(Text(474), "FreeType");
    EXPECT_EQ(Text(480), "HIGH");
    EXPECT_EQ(Text(465), "Alignment 8-Bit");
    Press(388);
    // The counterpart with codes that do have an entry: 3 is the fourth one counted from 0,
    // "OpenGL".
    Active().SetGfxWrap(3);
    Active().SetFntWrap(1);
    Active().SetExportQuality(0);
    Active().SetFileAlignment(2);
    OpenSettings();
    EXPECT_EQ(Text(473), "OpenGL");
    EXPECT_EQ(Text(474), "RuneSet");
    EXPECT_EQ(Text(480), "LOW");
    EXPECT_EQ(Text(465), "Alignment 32-Bit");
}

TEST_F(SettingsWindowTest, AConfigurationChosenInTheComboBoxStaysActiveAfterCancel)
{
    // Kept to check that adding a second configuration does not make it the active one.
    const Qo_String first = Project().GetActiveExportConfigurationName();
    Project().AddExportConfiguration(Utf8Text("Second"), Qo_String());
    // The two widths, 321 and 800, tell which configuration the tab is showing.
    Project().GetExportConfiguration(Utf8Text("Second")).SetScreenWidth(321);
    Active().SetScreenWidth(800);
    OpenSettings();
    EXPECT_EQ(Text(429), ToUtf8(first));
    EXPECT_EQ(Text(431), "800");
    Choose(429, "Second");
    // The choice takes effect at once, before OK, and the tab is filled again from the new
    // configuration. Cancel therefore has nothing to take back.
    EXPECT_EQ(ToUtf8(Project().GetActiveExportConfigurationName()), "Second");
    EXPECT_EQ(Text(431), "321");
    Press(388);
    EXPECT_FALSE(IsOpen(SETTINGS));
    EXPECT_EQ(ToUtf8(Project().GetActiveExportConfigurationName()), "Second");
    OpenSettings();
    EXPECT_EQ(Text(429), "Second");
    EXPECT_EQ(Text(431), "321");
}

TEST_F(SettingsWindowTest, OnlyStreamingModesZeroAndOneChooseARadioButton)
{
    // Joins the names of the selected buttons, so that both at once ("XMLbinary") and none at all
    // ("") fail the comparison as well.
    auto selected = [this] {
        return std::string(As<CGUIBaseRadioButton>(462)->IsSelected() ? "XML" : "") +
               (As<CGUIBaseRadioButton>(463)->IsSelected() ? "binary" : "");
    };
    Active().SetStreamingMode(1);
    OpenSettings();
    EXPECT_EQ(selected(), "binary");
    Press(388);
    // Mode 2 has no button and leaves the selection of the previous opening: "binary" after mode 1
    // here, "XML" after mode 0 below. The buttons' state thus outlives the closing of the window.
    Active().SetStreamingMode(2);
    OpenSettings();
    EXPECT_EQ(selected(), "binary");
    Press(388);
    Active().SetStreamingMode(0);
    OpenSettings();
    EXPECT_EQ(selected(), "XML");
    Press(388);
    Active().SetStreamingMode(2);
    OpenSettings();
    EXPECT_EQ(selected(), "XML");
}

TEST_F(SettingsWindowTest, ProfilingAndBackgroundSwitchesGrayOutTheirFieldsAtOnce)
{
    // One switch starts on and the other off, so both directions are covered from the start.
    Active().SetProfilingActive(true);
    Active().SetBackgroundEnabled(false);
    OpenSettings();
    for (ObjectHandle_t id : {470, 471, 472})
        EXPECT_FALSE(GrayedOutWhole(id)) << id;
    EXPECT_TRUE(GrayedOutWhole(434));
    // The switch is on this inner page, which has to be in front before it can be pressed.
    ShowPage(466);
    Press(469);
    EXPECT_FALSE(Checked(469));
    // Checked before OK: the fields must follow the switch and not the stored setting.
    for (ObjectHandle_t id : {470, 471, 472})
        EXPECT_TRUE(GrayedOutWhole(id)) << id;
    Press(469);
    for (ObjectHandle_t id : {470, 471, 472})
        EXPECT_FALSE(GrayedOutWhole(id)) << id;
    ShowPage(430);
    Press(433);
    // The background starts switched off, so one press has to free its fields together with
    // everything inside them.
    EXPECT_FALSE(GrayedOutWhole(434));
}

TEST_F(SettingsWindowTest, TheExportTabShowsTheActiveConfiguration)
{
    Active().SetScreenHeight(272);
    // Header and file get opposite values, so boxes mixed up with each other would be noticed.
    Active().SetExportHeader(true);
    Active().SetExportFile(false);
    Active().SetResourcePathPrefix(Utf8Text("res/"));
    Active().SetROM(4096);
    Active().SetExportVeltraFonts(2);
    Active().SetFileEndianess(1);
    Active().SetPostProcessingEnabled(true);
    Active().SetPostProcessingScriptPath(Utf8Text("post.sh"));
    OpenSettings();
    EXPECT_EQ(Text(432), "272");
    EXPECT_TRUE(Checked(455));
    EXPECT_FALSE(Checked(454));
    EXPECT_EQ(Text(449), "res/");
    EXPECT_EQ(Text(467), "4096");
    // Codes are shown by name: 2 reads "Used" here, and the byte order 1 below reads "Little
    // Endian".
    EXPECT_EQ(Text(451), "Used");
    EXPECT_EQ(Text(464), "Little Endian");
    EXPECT_TRUE(Checked(487));
    EXPECT_EQ(Text(488), "post.sh");
    EXPECT_EQ(Items(473), (std::vector<std::string>{"ZBM", "Pexl", "Q/UOR", "OpenGL", "OpenGL ES"}));
}

// --- the layer table -----------------------------------------------------------------------

class SettingsLayerTest : public SettingsWindowTest
{
protected:
    void OpenWithLayers(const std::vector<LayerInfo_t>& layers)
    {
        // The layers have to be in the configuration before the window opens, as the table is
        // filled then. The page is brought to the front last, so that its rows and buttons can be
        // clicked.
        Active().SetLayers(layers);
        OpenSettings();
        ShowPage(466);
    }
    void FillLayerDialog(const std::vector<std::string>& fields, const std::string& format)
    {
        // In the order of the dialog's text fields: ID, width, line width, height and buffers. 498
        // is left out because it is the combo box for the format.
        const ObjectHandle_t ids[] = {494, 495, 496, 497, 499};
        // Fewer values leave the remaining fields as they are: {"2", "200"} changes only the ID
        // and the width. More than five would run past the IDs.
        for (size_t i = 0; i < fields.size(); ++i)
            Type(ids[i], fields[i], LAYER_DIALOG);
        Choose(498, format, LAYER_DIALOG);
    }
    // These buttons are found by their label; a missing one is recorded as a failure and reported
    // as not grayed out.
    bool ButtonGrayedOut(Qo_Int32 iTextID)
    {
        CGUIObject* pButton = FindButton(iTextID);
        EXPECT_NE(pButton, nullptr) << iTextID;
        return pButton != nullptr && pButton->IsGrayedOut();
    }
    // The layer group's button labelled with the text.
    CGUIButton* FindButton(Qo_Int32 iTextID)
    {
        // The search starts from the table, whose parent is the group that also holds the buttons.
        CGUIObject* pTable = Object(482);
        if (pTable == nullptr)
            return nullptr;
        CGUICompositeObject* pGroup = pTable->GetParent();
        for (Qo_UInt32 i = 0; i < pGroup->GetChildCount(); ++i)
        {
            auto* pButton = dynamic_cast<CGUIButton*>(pGroup->GetChild(i));
            // A button may have no label, so that is checked before its text is read. The match
            // relies on the numbered texts, where 351 reads "T351".
            if (pButton != nullptr && pButton->GetLabel() != nullptr &&
                ToUtf8(pButton->GetLabel()->GetText()) == "T" + std::to_string(iTextID))
                return pButton;
        }
        return nullptr;
    }
    void PressButton(Qo_Int32 iTextID)
    {
        CGUIButton* pButton = FindButton(iTextID);
        // A fatal assertion leaves only this helper; the calling test goes on, with the failure
        // recorded and nothing clicked.
        ASSERT_NE(pButton, nullptr) << iTextID;
        ClickAt(*pButton);
    }
};

TEST_F(SettingsLayerTest, TheTableShowsTheLayersAndAnUnknownFormatAsAnEmptyCell)
{
    // The middle layer's format has no name in the table. Its cell stays empty between two
    // separators, "50||1", while the other columns are still shown.
    OpenWithLayers({Layer(1, 480, 480, 272, 0x2000000u, 2), Layer(7, 100, 128, 50, 0x1000002u, 1),
                    Layer(9, 64, 64, 64, 0x4000000u, 3)});
    EXPECT_EQ(Rows(482), (std::vector<std::string>{"1|480|480|272|RGB565|2", "7|100|128|50||1",
                                                   "9|64|64|64|ARGB8888|3"}));
    // Adding needs no selected row. Edit and remove do, and nothing is selected when the window
    // opens.
    EXPECT_FALSE(ButtonGrayedOut(351));
    EXPECT_TRUE(ButtonGrayedOut(352));
    EXPECT_TRUE(ButtonGrayedOut(353));
}

TEST_F(SettingsLayerTest, TheAddButtonAddsARowThroughTheLayerDialog)
{
    OpenWithLayers({Layer(1, 480, 480, 272, 0x2000000u, 2)});
    PressButton(351);
    ASSERT_TRUE(IsOpen(LAYER_DIALOG));
    // The fields start empty and the format starts with the first entry.
    EXPECT_EQ(Text(494, LAYER_DIALOG), "");
    EXPECT_EQ(Text(498, LAYER_DIALOG), "RGB565");
    // Odd input on purpose: a leading space and a plus sign are accepted, so " +640" becomes 640,
    // while the negative line width "-5" becomes 0.
    FillLayerDialog({" +640", "640", "-5", "480", "2"}, "ARGB8888");
    Press(500, LAYER_DIALOG);
    EXPECT_FALSE(IsOpen(LAYER_DIALOG));
    // The new layer goes behind the existing ones.
    EXPECT_EQ(Rows(482), (std::vector<std::string>{"1|480|480|272|RGB565|2", "640|640|0|480|ARGB8888|2"}));
    EXPECT_TRUE(m_Boxes.empty());
}

TEST_F(SettingsLayerTest, ALayerIDInUseKeepsTheDialogOpenAndSaysSo)
{
    OpenWithLayers({Layer(1, 480, 480, 272, 0x2000000u, 2)});
    PressButton(351);
    FillLayerDialog({"1", "10", "10", "10", "1"}, "RGB565");
    Press(500, LAYER_DIALOG);
    EXPECT_TRUE(IsOpen(LAYER_DIALOG));
    ASSERT_EQ(m_Boxes.size(), 1u);
    // Only the icon is compared, 521 for a notice; the wording of the box is left open.
    EXPECT_EQ(m_Boxes[0].substr(0, 4), "521 ");
    EXPECT_EQ(Rows(482), (std::vector<std::string>{"1|480|480|272|RGB565|2"}));
    // The refused values stay in the fields, so the user has to correct only the ID.
    EXPECT_EQ(Text(494, LAYER_DIALOG), "1");
    // Escape closes the dialog alone, not the settings window behind it.
    Key(GK_ESCAPE, LAYER_DIALOG);
    EXPECT_FALSE(IsOpen(LAYER_DIALOG));
    EXPECT_TRUE(IsOpen(SETTINGS));
}

TEST_F(SettingsLayerTest, TheEditButtonChangesTheSelectedRow)
{
    OpenWithLayers({Layer(1, 480, 480, 272, 0x2000000u, 2), Layer(2, 100, 100, 100, 0x2000000u, 1)});
    // Rows count from 0, so this is the layer with ID 2.
    SelectRow(482, 1);
    EXPECT_FALSE(ButtonGrayedOut(352));
    PressButton(352);
    ASSERT_TRUE(IsOpen(LAYER_DIALOG));
    EXPECT_EQ(Text(494, LAYER_DIALOG), "2");
    EXPECT_EQ(Text(495, LAYER_DIALOG), "100");
    // Its own ID is no conflict; another row's is.
    FillLayerDialog({"2", "200"}, "ARGB8888");
    Press(500, LAYER_DIALOG);
    EXPECT_FALSE(IsOpen(LAYER_DIALOG));
    // Line width, height and buffers were not typed and keep their old values: 100, 100 and 1.
    EXPECT_EQ(Rows(482)[1], "2|200|100|100|ARGB8888|1");
    SelectRow(482, 1);
    PressButton(352);
    FillLayerDialog({"1"}, "RGB565");
    Press(500, LAYER_DIALOG);
    EXPECT_TRUE(IsOpen(LAYER_DIALOG));
    // Exactly one box in the whole test, so the edit that kept its own ID brought up none.
    EXPECT_EQ(m_Boxes.size(), 1u);
    Press(501, LAYER_DIALOG);
    EXPECT_FALSE(IsOpen(LAYER_DIALOG));
    // Still the row from the first edit; neither the refused ID 1 nor the format chosen with it
    // was stored.
    EXPECT_EQ(Rows(482)[1], "2|200|100|100|ARGB8888|1");
}

TEST_F(SettingsLayerTest, AfterTheLastRowGoesEditAndRemoveAreGrayedOut)
{
    OpenWithLayers({Layer(1, 480, 480, 272, 0x2000000u, 2), Layer(2, 100, 100, 100, 0x2000000u, 1)});
    SelectRow(482, 0);
    EXPECT_FALSE(ButtonGrayedOut(353));
    PressButton(353);
    EXPECT_EQ(Rows(482), (std::vector<std::string>{"2|100|100|100|RGB565|1"}));
    // After the removal the other layer has moved up to row 0 and has to be selected anew.
    SelectRow(482, 0);
    PressButton(353);
    EXPECT_TRUE(Rows(482).empty());
    // With the table empty there is no row left to edit or remove, so neither button may keep the
    // state it had for the removed row.
    EXPECT_TRUE(ButtonGrayedOut(352));
    EXPECT_TRUE(ButtonGrayedOut(353));
}

TEST_F(SettingsLayerTest, TheAddFormAfterAnEditStartsEmptyWithTheFirstFormat)
{
    OpenWithLayers({Layer(3, 800, 800, 480, 0x4000000u, 2)});
    SelectRow(482, 0);
    PressButton(352);
    // This edit leaves "ARGB8888" in the combo box, which is what the add form must not take over.
    EXPECT_EQ(Text(498, LAYER_DIALOG), "ARGB8888");
    Press(501, LAYER_DIALOG);
    PressButton(351);
    ASSERT_TRUE(IsOpen(LAYER_DIALOG));
    // The edited layer's numbers, 3 and 800 among them, must be gone as well.
    for (const ObjectHandle_t field : {494, 495, 496, 497, 499})
        EXPECT_EQ(Text(field, LAYER_DIALOG), "") << field;
    EXPECT_EQ(Text(498, LAYER_DIALOG), "RGB565");
}

// A format the dialog has no entry for keeps the entry shown before; OK
// stores the code of that entry.
TEST_F(SettingsLayerTest, AnUnknownFormatIsStoredAsTheEntryTheDialogShows)
{
    OpenWithLayers({Layer(1, 480, 480, 272, 0x4000000u, 2), Layer(7, 100, 128, 50, 0x1000002u, 1)});
    SelectRow(482, 0);
    // Opened and cancelled only to leave "ARGB8888" as the entry shown last. The second layer's
    // format has no entry and so cannot replace it.
    PressButton(352);
    Press(501, LAYER_DIALOG);
    SelectRow(482, 1);
    PressButton(352);
    EXPECT_EQ(Text(494, LAYER_DIALOG), "7");
    EXPECT_EQ(Text(498, LAYER_DIALOG), "ARGB8888");
    Press(500, LAYER_DIALOG);
    EXPECT_FALSE(IsOpen(LAYER_DIALOG));
    // OK stored a format the user never picked: the empty cell now reads "ARGB8888", while the
    // other values are unchanged.
    EXPECT_EQ(Rows(482)[1], "7|100|128|50|ARGB8888|1");
}

TEST_F(SettingsLayerTest, RemoveWithoutASelectedRowChangesNothing)
{
    OpenWithLayers({Layer(1, 480, 480, 272, 0x2000000u, 2), Layer(2, 100, 100, 100, 0x2000000u, 1)});
    // Makes sure that no row is selected, which is the case this test is about.
    ASSERT_TRUE(ButtonGrayedOut(353));
    // The command itself, as the handler runs it, also without the button.
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::RemoveLayerConfigCmd()));
    Run();
    // Without a selection the command must leave both rows, and not fall back on the first one.
    EXPECT_EQ(Rows(482), (std::vector<std::string>{"1|480|480|272|RGB565|2", "2|100|100|100|RGB565|1"}));
}

// --- swatches and folder trust ---------------------------------------------------------

TEST_F(SettingsWindowTest, ASwatchOpensTheColourPickerForItself)
{
    OpenSettings();
    Press(401);
    EXPECT_TRUE(IsOpen(PICKER));
    // Closes the picker only; the settings window stays open behind it.
    Key(GK_ESCAPE, PICKER);
    EXPECT_FALSE(IsOpen(PICKER));
    EXPECT_TRUE(IsOpen(SETTINGS));
}

TEST_F(SettingsWindowTest, TheTrustListShowsTheAnswersAndForgetsTheSelectedOne)
{
    // Only these answers: the test's own project is trusted since it was
    // made here.
    for (const qev::FolderTrust_t& answer : User().GetProjectFolderTrustAnswers())
        User().ForgetProjectFolderTrust(answer.folder);
    // One answer of each kind, so that both words appear in the list: T839 for trusted and T840
    // for distrusted.
    User().SetProjectFolderTrust(Utf8Text("/a/trusted/"), true);
    User().SetProjectFolderTrust(Utf8Text("/b/distrusted/"), false);
    OpenSettings();
    // Each answer in the words of the question's buttons.
    EXPECT_EQ(Rows(854), (std::vector<std::string>{"/a/trusted/|T839", "/b/distrusted/|T840"}));
    // Nothing selected: grayed out, nothing forgotten.
    EXPECT_TRUE(Object(855)->IsGrayedOut());
    // Run directly, past the grayed-out button: the command itself has to cope with no selection.
    qev::ForgetProjectFolderTrustCmd().Do();
    EXPECT_EQ(Rows(854).size(), 2u);
    SelectRow(854, 0);
    EXPECT_FALSE(Object(855)->IsGrayedOut());
    Press(855);
    EXPECT_EQ(Rows(854), (std::vector<std::string>{"/b/distrusted/|T840"}));
    // The selection goes with the forgotten row, so a second press cannot hit the answer that
    // moved up into its place.
    EXPECT_TRUE(Object(855)->IsGrayedOut());
    bool bTrusted = true;
    EXPECT_FALSE(User().FindProjectFolderTrust(Utf8Text("/a/trusted/"), bTrusted));
    // The return value says whether there is an answer at all, so the distrusted folder is found
    // as well.
    EXPECT_TRUE(User().FindProjectFolderTrust(Utf8Text("/b/distrusted/"), bTrusted));
    // Forgotten at once, also when the window is cancelled.
    Press(388);
    EXPECT_FALSE(User().FindProjectFolderTrust(Utf8Text("/a/trusted/"), bTrusted));
}

TEST_F(SettingsWindowTest, ForgettingTheOpenProjectsFolderLeavesItUntrusted)
{
    // Gives the open project's folder an answer, which then is the only row of the list.
    User().SetProjectFolderTrust(Workspace().GetWorkspaceDirectory(), true);
    ASSERT_TRUE(Workspace().IsProjectFolderTrusted());
    OpenSettings();
    const std::vector<std::string> rows = Rows(854);
    ASSERT_EQ(rows.size(), 1u);
    SelectRow(854, 0);
    Press(855);
    EXPECT_TRUE(Rows(854).empty());
    // Forgetting reaches the project that is already open, without OK and without opening it
    // again.
    EXPECT_FALSE(Workspace().IsProjectFolderTrusted());
}

} // namespace settings_dialog_test
