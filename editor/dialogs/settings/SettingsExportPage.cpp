/*
 * Lays out the export tab of the settings window and copies an export configuration's values into
 * its controls. Build creates the configuration row and the three inner tabs, each through a
 * helper that hands positions and object IDs to the DialogControlBuilder. Fill and UpdateGrayedOut
 * look the same controls up again by ID, so Build has to have run on the page before either of
 * them. No state is kept between the calls; what the user has entered lives in the controls
 * themselves.
 */
#include "SettingsExportPage.h"

#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseRadioButton.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIGeometryObject.h"
#include "CGUIGroupContainer.h"
#include "CGUIInputField.h"
#include "CGUIListBox.h"
#include "CGUIServices.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "ControlHelpers.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "HelpLinkMap.h"
#include "LayerConfigView.h"
#include "MyGUI.h"
#include "RemoveLayerConfigCmd.h"
#include "SettingsControls.h"
#include "ShowChangeLayerConfigCmd.h"
#include "ShowExportSetSelectionDialogCmd.h"
#include "ShowManageExportConfigurationsCmd.h"
#include "ToolTip.h"
#include "Workspace.h"

#include <climits>

// Compiled in one batch with the other dialogs' sources: the names of this
// file stay in a namespace of its own.
namespace SettingsExportPageFile
{
using namespace qev::SettingsControls;
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
using Page_t = qev::SettingsExportPage;

// Has to stay equal to SettingsDialog::DIALOG_ID, since this file does not include that header.
// The commands that choose sets and manage configurations receive it.
constexpr ObjectHandle_t SETTINGS_DIALOG_ID = 379;

constexpr float GROUP_X = 5.0f;
// Also the width of the set rows' buttons, the configuration combo box and the manager's button,
// so a change here moves the outer row as well as the inner tabs.
constexpr float FIELD_WIDTH = 165.0f;
constexpr float SIZE_FIELD_WIDTH = 60.0f;
constexpr float BACKGROUND_FIELD_X = 220.0f;
// The segment size field on the same page uses this width too.
constexpr float BACKGROUND_FIELD_WIDTH = 95.0f;
constexpr float WIDE_FIELD_WIDTH = 270.0f;
constexpr float NOTE_WIDTH = 560.0f;
constexpr float ALIGNMENT_COMBO_WIDTH = 150.0f;
constexpr float SWITCH_WIDTH = 200.0f;
constexpr float SMALL_COMBO_WIDTH = 130.0f;
constexpr float FORMAT_LABEL_WIDTH = 95.0f;
constexpr float FORMAT_SWITCH_WIDTH = 165.0f;
constexpr float LAYER_BUTTON_WIDTH = 95.0f;
constexpr float SCRIPT_FIELD_WIDTH = 270.0f;
// The space above the inner tabs holds the configuration row, which starts at y 8. With the 22
// kept free below, a page 600 high leaves 600 - 38 - 22 = 540 for the tabs.
constexpr float INNER_TABS_Y = 38.0f;
constexpr float INNER_TABS_BOTTOM_SPACE = 22.0f;
constexpr Qo_UInt32 SET_LIST_COLOR = 0xFF363636u;
// Upper limit for both screen width and screen height; the lower limit is 1, so 0 lies outside the
// range.
constexpr int SCREEN_SIZE_MAXIMUM = 4096;

// Texts of the editor's language file.
constexpr Qo_Int32 TEXT_SCRIPT_TIP = 425;

// A set kind's row: label, combo box and the button that chooses the sets,
// top to bottom.
struct SetRow_t
{
    // Handed to the selection dialog's command, which is how one command class serves all the
    // rows.
    int iKind;
    Qo_Int32 iLabelTextID;
    ObjectHandle_t comboID;
    Qo_Int32 iButtonTextID;
    ObjectHandle_t buttonID;
};
// The order here is the order on the page. A further entry needs no layout code, but moves
// everything below the set rows down by one ROW_PITCH.
constexpr SetRow_t SET_ROWS[] = {
    {qev::EXPORT_SET_IMAGES, 390, Page_t::IMAGE_SET_COMBO_ID, 405, Page_t::IMAGE_SET_BUTTON_ID},
    {qev::EXPORT_SET_FONTS, 391, Page_t::FONT_SET_COMBO_ID, 406, Page_t::FONT_SET_BUTTON_ID},
    {qev::EXPORT_SET_SOUNDS, 392, Page_t::SOUND_SET_COMBO_ID, 407, Page_t::SOUND_SET_BUTTON_ID},
    {qev::EXPORT_SET_GENERAL_RESOURCES, 393, Page_t::GENRES_SET_COMBO_ID, 408, Page_t::GENRES_SET_BUTTON_ID},
    {qev::EXPORT_SET_PROPERTIES, 395, Page_t::PROPERTY_SET_COMBO_ID, 410, Page_t::PROPERTY_SET_BUTTON_ID},
    {qev::EXPORT_SET_LANGUAGES, 394, Page_t::LANGUAGE_SET_COMBO_ID, 409, Page_t::LANGUAGE_SET_BUTTON_ID},
    {qev::EXPORT_SET_DIALOGS, 389, Page_t::START_DIALOG_COMBO_ID, 411, Page_t::START_DIALOG_BUTTON_ID},
};
// A script the export runs: its switch, its path and the path's button.
struct ScriptRow_t
{
    // Text of the check box; the path field and its button get no label of their own.
    Qo_Int32 iTextID;
    ObjectHandle_t boxID;
    ObjectHandle_t fieldID;
    ObjectHandle_t buttonID;
};
constexpr ScriptRow_t SCRIPT_ROWS[] = {
    {422, Page_t::PRE_SCRIPT_ENABLED_ID, Page_t::PRE_SCRIPT_ID, Page_t::PRE_SCRIPT_BUTTON_ID},
    {423, Page_t::POST_SCRIPT_ENABLED_ID, Page_t::POST_SCRIPT_ID, Page_t::POST_SCRIPT_BUTTON_ID},
    {424, Page_t::FLASH_SCRIPT_ENABLED_ID, Page_t::FLASH_SCRIPT_ID, Page_t::FLASH_SCRIPT_BUTTON_ID},
};

// Keeps the order of the list, on which the callers rely because an item's position is its code.
std::vector<Qo_String> Names(std::initializer_list<const char*> names)
{
    std::vector<Qo_String> texts;
    for (const char* pName : names)
        texts.push_back(Qo_String(pName));
    return texts;
}

// Sets the text again on a label that already exists and marks its area for redrawing. The control
// has to be a CGUIBaseTextField below the page.
void SetLabelText(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName, Qo_Int32 iTextID)
{
    auto& label = Control<CGUIBaseTextField>(page, objectID, pName);
    label.SetLabel(iTextID);
    label.InvalidateArea();
}

// Grayed out (with its children) exactly when the flag is set.
void GrayOut(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName, bool bGrayedOut)
{
    // Looked up as the common base class, so that input fields and combo boxes can go through the
    // same function.
    CGUIObject& object = Control<CGUIObject>(page, objectID, pName);
    // Only the composite type is given the second flag, the one for the children, so the real type
    // has to be found out first.
    if (auto* pComposite = dynamic_cast<CGUICompositeObject*>(&object))
        pComposite->SetGrayedOut(bGrayedOut, bGrayedOut);
    else
        object.SetGrayedOut(bGrayedOut);
    object.InvalidateArea();
}

// Gives null when the GUI instance is missing or is not a MyGUI, and also when MyGUI finds no
// workspace. Fill passes the result on unchecked.
qev::Workspace* OpenWorkspace()
{
    auto* pGui = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    return pGui != nullptr ? pGui->FindWorkspace() : nullptr;
}

// Adds one inner tab, sized to the container less its strip of buttons, and registers the help
// link under the tab's object ID. Tabs take their index from the order of these calls, so the
// first one added is the tab that SetActiveTab(0) selects.
CGUITabItem* AddPage(CGUITabContainer& tabs, Qo_Int32 iTextID, ObjectHandle_t objectID, const char* pHelpLink)
{
    auto* pPage = new CGUITabItem(0.0f, 0.0f, tabs.GetWidth(), tabs.GetHeight() - TAB_BUTTON_HEIGHT, iTextID,
                                  objectID);
    tabs.AddTab(pPage);
    HelpLinkMap::SetLink(objectID, Qo_String(pHelpLink));
    return pPage;
}

// Works down the page with a running fY: each single row adds ROW_PITCH before it is placed, and
// after a group fY continues from the group's lower edge. A row inserted in between therefore
// shifts the rest without further changes.
void BuildResourcesPage(CGUICompositeObject& page, const qev::DialogControlBuilder& build)
{
    float fY = MARGIN;
    CGUIBaseTextField* pSizeLabel = build.Label(&page, MARGIN, fY, LABEL_WIDTH, 376);
    if (CGUIText* pText = pSizeLabel->GetLabel())
        pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_RIGHT);
    // Width, cross, height and the closing label are chained through RightOf, so a wider field
    // pushes its successors along instead of covering them.
    CGUIInputField* pWidth =
        build.Number(&page, FIELD_X, fY, SIZE_FIELD_WIDTH, Page_t::SCREEN_WIDTH_ID, 1, SCREEN_SIZE_MAXIMUM);
    CGUIBaseTextField* pCross =
        build.Literal(&page, qev::DialogControlBuilder::RightOf(pWidth), fY, MARGIN, Qo_String("x"));
    CGUIInputField* pHeight = build.Number(&page, qev::DialogControlBuilder::RightOf(pCross), fY, SIZE_FIELD_WIDTH,
                                           Page_t::SCREEN_HEIGHT_ID, 1, SCREEN_SIZE_MAXIMUM);
    build.Label(&page, qev::DialogControlBuilder::RightOf(pHeight), fY, SIZE_FIELD_WIDTH, 121);

    fY += ROW_PITCH;
    build.Check(&page, MARGIN, fY, SWITCH_WIDTH, 377, Page_t::BACKGROUND_ENABLED_ID);
    build.Input(&page, BACKGROUND_FIELD_X, fY, BACKGROUND_FIELD_WIDTH, Page_t::BACKGROUND_COLOR_ID,
                Qo_String("0xFF000000"));

    for (const SetRow_t& row : SET_ROWS)
    {
        fY += ROW_PITCH;
        // A new command for each row, because it carries the row's set kind. Whichever branch
        // below builds the button takes it.
        const Command_t choose(new qev::ShowExportSetSelectionDialogCmd(SETTINGS_DIALOG_ID, row.iKind));
        if (build.IsSkinned())
        {
            // With a skin this helper creates label, combo box and button in one call. Without the
            // continue the row would be built a second time with the same object IDs.
            ControlHelpers::CreateLabelledComboBox(&page, MARGIN, fY, row.iLabelTextID, row.comboID,
                                                   row.iButtonTextID, row.buttonID, choose);
            continue;
        }
        build.Label(&page, MARGIN, fY, LABEL_WIDTH, row.iLabelTextID);
        CGUIComboBox* pCombo = build.Combo(&page, FIELD_X, fY, FIELD_WIDTH, row.comboID);
        pCombo->SetHeaderFocussable(false);
        if (CGUIListBox* pList = pCombo->GetListBox())
            pList->SetSelectedColor(SET_LIST_COLOR);
        build.Button(&page, qev::DialogControlBuilder::RightOf(pCombo), fY, FIELD_WIDTH, row.iButtonTextID,
                     row.buttonID, choose);
    }

    fY += ROW_PITCH;
    // The label has an object ID because tooltips are registered by ID; the tip belongs to the
    // label and not to the input field beside it.
    build.Label(&page, MARGIN, fY, LABEL_WIDTH, 396, Page_t::PREFIX_LABEL_ID);
    qev::ToolTip::RegisterToolTip(Page_t::PREFIX_LABEL_ID, 397);
    build.Input(&page, FIELD_X, fY, WIDE_FIELD_WIDTH, Page_t::PREFIX_ID);

    fY += ROW_PITCH;
    CGUIGroupContainer* pStandard = build.Group(&page, GROUP_X, fY, 412);
    // Two columns by two rows, relative to the group: images and fonts above, sounds and general
    // resources below. The right column starts one margin after the place where a combo box at
    // FIELD_X would end.
    const struct
    {
        float fX;
        float fY;
        Qo_Int32 iTextID;
        ObjectHandle_t comboID;
    } modes[] = {{MARGIN, GROUP_ROW, 14, Page_t::VELTRA_IMAGES_ID},
                 {FIELD_X + SMALL_COMBO_WIDTH + MARGIN, GROUP_ROW, 15, Page_t::VELTRA_FONTS_ID},
                 {MARGIN, GROUP_ROW + ROW_PITCH, 16, Page_t::VELTRA_SOUNDS_ID},
                 {FIELD_X + SMALL_COMBO_WIDTH + MARGIN, GROUP_ROW + ROW_PITCH, 17,
                  Page_t::VELTRA_GENERAL_RESOURCES_ID}};
    for (const auto& mode : modes)
    {
        build.Label(pStandard, mode.fX, mode.fY, LABEL_WIDTH, mode.iTextID);
        build.Combo(pStandard, mode.fX + LABEL_WIDTH + MARGIN, mode.fY, SMALL_COMBO_WIDTH, mode.comboID);
    }

    // Asked for only after the group's last combo box is in, so that the lower edge takes account
    // of both rows.
    fY = qev::DialogControlBuilder::Below(pStandard);
    build.Check(&page, MARGIN, fY, WIDE_FIELD_WIDTH, 383, Page_t::EXPORT_FILE_ID);
    qev::ToolTip::RegisterToolTip(Page_t::EXPORT_FILE_ID, 382);
    fY += ROW_PITCH;
    // Needs an object ID, unlike most plain labels here, because Fill sets its text again. The
    // header text below has one for the same reason.
    build.Label(&page, MARGIN, fY, NOTE_WIDTH, 384, Page_t::FILE_TEXT_ID);
    fY += ROW_PITCH;
    build.Check(&page, MARGIN, fY, WIDE_FIELD_WIDTH, 380, Page_t::EXPORT_HEADER_ID);
    qev::ToolTip::RegisterToolTip(Page_t::EXPORT_HEADER_ID, 379);
    fY += ROW_PITCH;
    build.Label(&page, MARGIN, fY, NOTE_WIDTH, 381, Page_t::HEADER_TEXT_ID);
    fY += ROW_PITCH;
    build.Label(&page, MARGIN, fY, LABEL_WIDTH, 387, Page_t::SEGMENT_LABEL_ID);
    qev::ToolTip::RegisterToolTip(Page_t::SEGMENT_LABEL_ID, 388);
    build.Number(&page, FIELD_X, fY, BACKGROUND_FIELD_WIDTH, Page_t::SEGMENT_SIZE_ID, 0, INT_MAX);

    fY += ROW_PITCH;
    CGUIGroupContainer* pStream = build.Group(&page, GROUP_X, fY, 401);
    build.RadioPair(pStream, MARGIN, GROUP_ROW, SWITCH_WIDTH, Page_t::STREAM_GROUP_ID,
                    {402, true, Page_t::STREAM_XML_ID}, {403, false, Page_t::STREAM_BINARY_ID});
    // Both combo boxes share the row of the radio buttons. The first starts at 200 plus two
    // margins, the second 130 plus one margin further on, at 330 plus three margins.
    build.Combo(pStream, MARGIN + SWITCH_WIDTH + MARGIN, GROUP_ROW, SMALL_COMBO_WIDTH, Page_t::ENDIANESS_ID);
    build.Combo(pStream, MARGIN + SWITCH_WIDTH + MARGIN + SMALL_COMBO_WIDTH + MARGIN, GROUP_ROW, ALIGNMENT_COMBO_WIDTH,
                Page_t::ALIGNMENT_ID);
}

// A group's labelled field or combo box at the group's row.
void LabelledField(CGUICompositeObject* pGroup, float fRow, Qo_Int32 iLabelTextID, ObjectHandle_t objectID,
                   const char* pInitialText, const qev::DialogControlBuilder& build)
{
    build.Label(pGroup, MARGIN, fRow, LABEL_WIDTH, iLabelTextID);
    // The limits span the whole int range, so negative numbers are within them. The initial text
    // may be a word, such as "ROM" from the target page.
    build.Number(pGroup, FIELD_X, fRow, FIELD_WIDTH, objectID, INT_MIN, INT_MAX, Qo_String(pInitialText));
}

// Places the combo box without giving it any items.
void LabelledCombo(CGUICompositeObject* pGroup, float fRow, Qo_Int32 iLabelTextID, ObjectHandle_t objectID,
                   const qev::DialogControlBuilder& build)
{
    build.Label(pGroup, MARGIN, fRow, LABEL_WIDTH, iLabelTextID);
    build.Combo(pGroup, FIELD_X, fRow, FIELD_WIDTH, objectID);
}

// Builds the layer table with its three buttons in a row below. Button n starts at MARGIN + n *
// (95 + MARGIN), counted from 0. The table comes first because its selection decides how the
// buttons start.
void BuildLayerGroup(CGUIGroupContainer& group, const qev::DialogControlBuilder& build)
{
    const float fWidth = group.GetWidth() - 2.0f * MARGIN;
    qev::LayerConfigView* pTable = Page_t::BuildLayerTable(group, MARGIN, GROUP_ROW, fWidth, build);

    const float fButtonY = GROUP_ROW + Page_t::LAYER_TABLE_HEIGHT + MARGIN;
    // The same command class serves two buttons: true here, false for the edit button that
    // follows.
    build.Button(&group, MARGIN, fButtonY, LAYER_BUTTON_WIDTH, 351, 0,
                 Command_t(new qev::ShowChangeLayerConfigCmd(true)));
    CGUIButton* pEdit = build.Button(&group, MARGIN + LAYER_BUTTON_WIDTH + MARGIN, fButtonY, LAYER_BUTTON_WIDTH, 352,
                                     0, Command_t(new qev::ShowChangeLayerConfigCmd(false)));
    CGUIButton* pRemove = build.Button(&group, MARGIN + 2.0f * (LAYER_BUTTON_WIDTH + MARGIN), fButtonY,
                                       LAYER_BUTTON_WIDTH, 353, 0, Command_t(new qev::RemoveLayerConfigCmd()));
    // A negative row means that nothing is selected. Editing and removing need a row, so both
    // start grayed out, while the first button stays usable.
    if (pTable->GetSelectedRow() < 0)
    {
        pEdit->SetGrayedOut(true);
        pRemove->SetGrayedOut(true);
    }
    // The buttons were created with object ID 0 and cannot be looked up by ID, so the table gets
    // them as pointers.
    pTable->SetButtons(pEdit, pRemove);
}

// Stacks memory, profiling, formats and layers down the left, each placed by the lower edge of the
// one before. A group must therefore have all its rows before the next one is created.
void BuildTargetPage(CGUICompositeObject& page, const qev::DialogControlBuilder& build)
{
    CGUIGroupContainer* pMemory = build.Group(&page, MARGIN, MARGIN, 329);
    LabelledField(pMemory, GROUP_ROW, 330, Page_t::ROM_ID, "ROM", build);
    LabelledField(pMemory, GROUP_ROW + ROW_PITCH, 331, Page_t::RAM_ID, "RAM", build);

    CGUIGroupContainer* pProfiling = build.Group(&page, MARGIN, qev::DialogControlBuilder::Below(pMemory), 332);
    build.Check(pProfiling, MARGIN, GROUP_ROW, SWITCH_WIDTH, 333, Page_t::PROFILING_ID);
    LabelledField(pProfiling, GROUP_ROW + ROW_PITCH, 335, Page_t::MEMORY_WARNING_ID, "warning", build);
    LabelledField(pProfiling, GROUP_ROW + 2.0f * ROW_PITCH, 336, Page_t::MEMORY_ALERT_ID, "alert", build);
    LabelledCombo(pProfiling, GROUP_ROW + 3.0f * ROW_PITCH, 337, Page_t::PROFILING_FONT_ID, build);

    // The back-end groups stand beside the first two, as the page is not
    // high enough for all groups in one column.
    const float fRightX = qev::DialogControlBuilder::RightOf(pMemory);
    CGUIGroupContainer* pWrappers = build.Group(&page, fRightX, pMemory->GetYPos(), 338);
    LabelledCombo(pWrappers, GROUP_ROW, 339, Page_t::GRAPHICS_WRAPPER_ID, build);
    LabelledCombo(pWrappers, GROUP_ROW + ROW_PITCH, 340, Page_t::FONT_WRAPPER_ID, build);
    // The right-hand groups take their y from the left ones, and the formats group below looks
    // only at the profiling group. The cache group may thus not grow taller than profiling: it has
    // two rows now, profiling four.
    CGUIGroupContainer* pCache = build.Group(&page, fRightX, pProfiling->GetYPos(), 341);
    LabelledField(pCache, GROUP_ROW, 342, Page_t::CACHE_SIZE_ID, "cache size", build);
    LabelledField(pCache, GROUP_ROW + ROW_PITCH, 343, Page_t::MAX_FACES_ID, "max faces", build);

    CGUIGroupContainer* pFormats = build.Group(&page, MARGIN, qev::DialogControlBuilder::Below(pProfiling), 344);
    // The columns build on each other: the first combo box starts at 95 plus two margins, the
    // second label at 225 plus three, and the last check box at 450 plus five. Changing a width
    // moves every column after it.
    const float fComboX = MARGIN + FORMAT_LABEL_WIDTH + MARGIN;
    const float fSecondX = fComboX + SMALL_COMBO_WIDTH + MARGIN;
    const float fThirdX = fSecondX + FORMAT_LABEL_WIDTH + MARGIN + SMALL_COMBO_WIDTH + MARGIN;
    build.Label(pFormats, MARGIN, GROUP_ROW, FORMAT_LABEL_WIDTH, 345);
    build.Combo(pFormats, fComboX, GROUP_ROW, SMALL_COMBO_WIDTH, Page_t::IMAGE_FORMAT_ID);
    build.Label(pFormats, fSecondX, GROUP_ROW, FORMAT_LABEL_WIDTH, 348);
    build.Combo(pFormats, fSecondX + FORMAT_LABEL_WIDTH + MARGIN, GROUP_ROW, SMALL_COMBO_WIDTH, Page_t::QUALITY_ID);
    build.Check(pFormats, fThirdX, GROUP_ROW, FORMAT_SWITCH_WIDTH, 349, Page_t::PREFER_ROM_ID);
    build.Label(pFormats, MARGIN, GROUP_ROW + ROW_PITCH, FORMAT_LABEL_WIDTH, 346);
    build.Combo(pFormats, fComboX, GROUP_ROW + ROW_PITCH, SMALL_COMBO_WIDTH, Page_t::FONT_FORMAT_ID);
    build.Check(pFormats, fSecondX, GROUP_ROW + ROW_PITCH, FORMAT_SWITCH_WIDTH, 347, Page_t::ALL_GLYPHS_ID);

    // This group gets its width explicitly, since the layer table takes its own from it: page
    // width less two margins for the group, less another two for the table.
    CGUIGroupContainer* pLayers =
        build.Group(&page, MARGIN, qev::DialogControlBuilder::Below(pFormats), page.GetWidth() - 2.0f * MARGIN, 350);
    BuildLayerGroup(*pLayers, build);
}

// Places one row per script: the switch, the path field and a browse button. The tooltip text is
// the same for all the switches.
void BuildAdvancedPage(CGUICompositeObject& page, const qev::DialogControlBuilder& build)
{
    CGUIGroupContainer* pScripts = build.Group(&page, MARGIN, MARGIN, 421);
    float fRow = GROUP_ROW;
    for (const ScriptRow_t& script : SCRIPT_ROWS)
    {
        build.Check(pScripts, MARGIN, fRow, SWITCH_WIDTH, script.iTextID, script.boxID);
        qev::ToolTip::RegisterToolTip(script.boxID, TEXT_SCRIPT_TIP);
        // The path is set only through the browse button.
        CGUIInputField* pField =
            build.Input(pScripts, MARGIN + SWITCH_WIDTH + MARGIN, fRow, SCRIPT_FIELD_WIDTH, script.fieldID);
        pField->SetDisabled(true);
        // Stands flush against the field, without a gap. The command knows the field by its object
        // ID, so button and field of a row must come from the same table entry.
        build.Button(pScripts, pField->GetXPos() + pField->GetWidth(), fRow, CHOOSE_BUTTON_WIDTH, TEXT_CHOOSE,
                     script.buttonID, ChooseFileCommand(script.fieldID, {"*.*"}));
        fRow += ROW_PITCH;
    }
}
} // namespace SettingsExportPageFile

// The index is the code, so None is 0, All is 1 and Used is 2. Reordering the names would change
// what stored configurations mean; this holds for the lists below as well.
std::vector<Qo_String> qev::SettingsExportPage::StandardResourceModeNames()
{
    using namespace SettingsExportPageFile;
    return Names({"None", "All", "Used"});
}

// Big endian is code 0, little endian code 1.
std::vector<Qo_String> qev::SettingsExportPage::EndianessNames()
{
    using namespace SettingsExportPageFile;
    return Names({"Big Endian", "Little Endian"});
}

// Index n stands for 8 << n bits, so index 2 is 32-bit.
std::vector<Qo_String> qev::SettingsExportPage::AlignmentNames()
{
    using namespace SettingsExportPageFile;
    return Names({"Alignment 8-Bit", "Alignment 16-Bit", "Alignment 32-Bit", "Alignment 64-Bit"});
}

// A further name belongs at the end, where it leaves the existing codes 0 to 4 alone.
std::vector<Qo_String> qev::SettingsExportPage::GraphicsWrapperNames()
{
    using namespace SettingsExportPageFile;
    return Names({"ZBM", "Pexl", "Q/UOR", "OpenGL", "OpenGL ES"});
}

std::vector<Qo_String> qev::SettingsExportPage::FontWrapperNames()
{
    using namespace SettingsExportPageFile;
    return Names({"FreeType", "RuneSet"});
}

std::vector<Qo_String> qev::SettingsExportPage::QualityNames()
{
    using namespace SettingsExportPageFile;
    return Names({"LOW", "MID", "HIGH"});
}

// Can run while the container has no tabs yet, as in Build, which therefore calls UpdateTabs again
// once its pages are added.
void qev::SettingsExportPage::DressTabContainer(CGUITabContainer& tabs)
{
    using namespace SettingsExportPageFile;
    ControlHelpers::DressTabButtons(tabs);
    tabs.UpdateTabs();
}

// Creates the outer row first, then the frame and the inner tabs, then their contents, and
// connects the check boxes last. Calling it twice on one page would give two controls for each
// object ID.
void qev::SettingsExportPage::Build(CGUICompositeObject& page, CGUIObserver* pObserver,
                                    const DialogControlBuilder& build)
{
    using namespace SettingsExportPageFile;
    const float fWidth = page.GetWidth() - 2.0f * MARGIN;
    // The row's children are placed relative to it, which is why their y is 0. Its parent is
    // passed to the constructor, and no pointer is kept after Build.
    auto* pRow = new CGUICompositeObject(&page, MARGIN, 8.0f, fWidth, ROW_HEIGHT, 0);
    CGUIBaseTextField* pLabel = build.Label(pRow, 0.0f, 0.0f, LABEL_WIDTH, 374);
    if (CGUIText* pText = pLabel->GetLabel())
        pText->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_RIGHT);
    CGUIComboBox* pConfigurations = build.Combo(pRow, LABEL_WIDTH + MARGIN, 0.0f, FIELD_WIDTH, CONFIGURATION_COMBO_ID);
    pConfigurations->AddSelectionObserver(pObserver);
    build.Button(pRow, DialogControlBuilder::RightOf(pConfigurations), 0.0f, FIELD_WIDTH, 375, MANAGE_CONFIGURATIONS_ID,
                 Command_t(new ShowManageExportConfigurationsCmd(SETTINGS_DIALOG_ID)));

    const float fTabsHeight = page.GetHeight() - INNER_TABS_Y - INNER_TABS_BOTTOM_SPACE;
    // Has the same rectangle as the tab container created next, so the two must be changed
    // together.
    new CGUIGeometryObject(&page, MARGIN, INNER_TABS_Y, fWidth, fTabsHeight, Page_t::TABS_FRAME_COLOR,
                           CGUIGeometryObject::RECTANGLE, 1.0f, false, 0);
    auto* pTabs = new CGUITabContainer(&page, MARGIN, INNER_TABS_Y, fWidth, fTabsHeight, 0);
    DressTabContainer(*pTabs);
    CGUITabItem* pResources = AddPage(*pTabs, 325, RESOURCES_TAB_ID, "qev-manual/settings/export_settings#resources");
    CGUITabItem* pTarget = AddPage(*pTabs, 326, TARGET_TAB_ID, "qev-manual/settings/export_settings#target");
    CGUITabItem* pAdvanced = AddPage(*pTabs, 327, ADVANCED_TAB_ID, "qev-manual/settings/export_settings#advanced");
    pTabs->SetActiveTab(0);
    BuildResourcesPage(*pResources, build);
    BuildTargetPage(*pTarget, build);
    BuildAdvancedPage(*pAdvanced, build);
    // The tabs were added after the container was dressed, so it is updated once more before the
    // buttons are fitted.
    pTabs->UpdateTabs();
    ControlHelpers::FitTabButtons(*pTabs);

    // Possible only now, because the check boxes are created by the page helpers above, which do
    // not return them. The search starts at the outer page and reaches into the inner tabs.
    Control<CGUIBaseCheckBox>(page, BACKGROUND_ENABLED_ID, "background check box").AddSelectionObserver(pObserver);
    Control<CGUIBaseCheckBox>(page, PROFILING_ID, "profiling check box").AddSelectionObserver(pObserver);
}

// Can be called repeatedly on the same page, for instance after another configuration was chosen.
// It also changes the configuration, whose set lists are synchronized, hence the non-const
// reference.
void qev::SettingsExportPage::Fill(CGUICompositeObject& page, ExportConfiguration& config)
{
    using namespace SettingsExportPageFile;
    config.SynchronizeSets(false, Qo_String(), Qo_String());
    ExportConfigurationControls::FillValues(page, config, OpenWorkspace(), true);
    // Only this tab's file and header switches have labels to refill.
    SetLabelText(page, HEADER_TEXT_ID, "resource header text", 381);
    SetLabelText(page, FILE_TEXT_ID, "resource file text", 384);

    // The old rows have to go first: without that, filling in a configuration of two layers twice
    // would leave four rows.
    auto& layers = Control<LayerConfigView>(page, LAYER_TABLE_ID, "layer table");
    if (CGUITableModel* pModel = layers.GetModel())
        pModel->RemoveAllRows();
    for (unsigned i = 0; i < config.GetLayerCount(); ++i)
        layers.AddLayerConfig(config.GetLayer(i));
    // Called by hand after the rows were replaced, because an earlier selection may have gone with
    // the old ones.
    layers.SelectionChanged();

    // Has to come last, as it reads the check boxes that FillValues has just set.
    UpdateGrayedOut(page);
}

// Goes by the check boxes and not by the configuration, so it also follows a switch that the user
// has changed but not stored. Each control is set in both directions, so ticking a box makes its
// fields usable again.
void qev::SettingsExportPage::UpdateGrayedOut(CGUICompositeObject& page)
{
    using namespace SettingsExportPageFile;
    const bool bBackground =
        Control<CGUIBaseCheckBox>(page, BACKGROUND_ENABLED_ID, "background check box").IsSelected();
    GrayOut(page, BACKGROUND_COLOR_ID, "background colour input field", !bBackground);
    const bool bProfiling = Control<CGUIBaseCheckBox>(page, PROFILING_ID, "profiling check box").IsSelected();
    GrayOut(page, MEMORY_WARNING_ID, "memory warning", !bProfiling);
    GrayOut(page, MEMORY_ALERT_ID, "memory alert", !bProfiling);
    GrayOut(page, PROFILING_FONT_ID, "profiling font combo box", !bProfiling);
}
