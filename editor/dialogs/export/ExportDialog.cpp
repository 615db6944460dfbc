/*
 * Builds the export window in code and fills it from the open project. The constructor lays out
 * the controls once and gives them object IDs; the filling code later finds them again by those
 * IDs. OnShow settles the advice and the window's height first, then the form, the configuration
 * box and the player choice. A selection in the configuration box arrives in OnNotification, which
 * stores it in the project's settings and only then refills the three tabs from there. The
 * project's settings are the shared state, fetched anew by each step, so a project must be open
 * before the filling starts.
 */
#include "ExportDialog.h"

#include "CGUI.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseRadioButton.h"
#include "CGUIBaseTextField.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIEdit.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUIGroupContainer.h"
#include "CGUIInputField.h"
#include "CGUIIntValidator.h"
#include "CGUIProperties.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUIServices.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "CGUIViewItemGeneratorText.h"
#include "ChangeStateManager.h"
#include "ControlHelpers.h"
#include "DialogControlBuilder.h"
#include "ExportConfiguration.h"
#include "ExportResourcesCmd.h"
#include "FontIDManager.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "LayerConfigView.h"
#include "MessageBoxCmd.h"
#include "SettingsControls.h"
#include "ShowChooseDirDlgCmd.h"
#include "TabFocusingBHVR.h"
#include "ToolTip.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <climits>

namespace
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

// A title bar with a close button that moves the window.
constexpr Qo_UInt32 EXPORT_WINDOW_FLAGS = 529;
const char* const EXPORT_HELP_LINK = "qev-manual/simulation_export#export-project";
// Stands as the label of the custom player's radio button while the project names no player. It is
// a fixed text, not one of the language file, so it stays the same in every language.
const char* const EXPORT_NO_PLAYER = "<NOT SET>";

// Texts of the editor's language file.
enum ExportText_t
{
    // These numbers are handed to the controls as text IDs, so they must agree with the language
    // file. The tables in the build methods carry further IDs as plain numbers, for example 413 to
    // 420 for the four switches and their tooltips.
    EXPORT_TEXT_CANCEL = 3,
    EXPORT_TEXT_OK = 6,
    EXPORT_TEXT_TITLE = 86,
    EXPORT_TEXT_PIXELS = 121,
    EXPORT_TEXT_RESOURCE_TAB = 325,
    EXPORT_TEXT_TARGET_TAB = 326,
    EXPORT_TEXT_SCRIPT_TAB = 327,
    EXPORT_TEXT_PATH = 372,
    EXPORT_TEXT_CHOOSE_DIRECTORY = 373,
    EXPORT_TEXT_CONFIGURATION = 374,
    EXPORT_TEXT_SCREEN_SIZE = 376,
    EXPORT_TEXT_BACKGROUND = 377,
    EXPORT_TEXT_PREFIX = 396,
    EXPORT_TEXT_PREFIX_TIP = 397,
    EXPORT_TEXT_SIMULATOR = 398,
    EXPORT_TEXT_DEFAULT_PLAYER = 399,
    EXPORT_TEXT_CUSTOM_PLAYER = 400,
    EXPORT_TEXT_STREAM_FORMAT = 401,
    EXPORT_TEXT_XML = 402,
    EXPORT_TEXT_BINARY = 403,
    EXPORT_TEXT_STANDARD_RESOURCES = 412,
    EXPORT_TEXT_ADVICE = 452
};

// Object IDs of the three tabs; the last two share theirs.
constexpr ObjectHandle_t EXPORT_RESOURCE_TAB_ID = 821;
// Both the target and the script page get this ID, so a lookup by ID cannot tell them apart. Code
// that needs a certain page takes it from m_pTabPages by its index.
constexpr ObjectHandle_t EXPORT_TARGET_TAB_ID = 815;


// Geometry: the rows and groups of the editor's dialogs, as in the settings
// window, which shows the same controls.
using ExportLayout_t = qev::DialogControlBuilder;
constexpr float EXPORT_MARGIN = ExportLayout_t::GAP;
constexpr float EXPORT_ROW_HEIGHT = ExportLayout_t::ROW_HEIGHT;
constexpr float EXPORT_ROW_PITCH = ExportLayout_t::ROW_PITCH;
constexpr float EXPORT_LABEL_WIDTH = ExportLayout_t::LABEL_WIDTH;
constexpr float EXPORT_FIELD_X = qev::SettingsControls::FIELD_X;
constexpr float EXPORT_GROUP_FIRST_ROW = ExportLayout_t::GROUP_FIRST_ROW;
constexpr float EXPORT_GROUP_X = 5.0f;
constexpr float EXPORT_TABS_Y = 70.0f;
constexpr float EXPORT_TABS_HEIGHT = 570.0f;
constexpr Qo_UInt32 EXPORT_TABS_BORDER_COLOR = 0xFF000000u;
constexpr float EXPORT_LAYER_WIDTH = 550.0f;
// The fixed rows of BuildControls end here: the tabs reach from 70 to 640, the simulator label
// stands at 648, its radio buttons fill 670 to 714, and the switches stand at 730 and 760. A
// taller part means moving everything below it, this value included.
constexpr float EXPORT_ADVICE_Y = 790.0f;
constexpr float EXPORT_ADVICE_HEIGHT = 80.0f;
// Room below the advice for the dialog's buttons.
constexpr float EXPORT_BOTTOM_SPACE = 100.0f;

// The controls of the editor's dialogs, and the two kinds only this dialog
// has.
class ExportControlBuilder : public qev::DialogControlBuilder
{
public:
    // A label and a combo box beside it: the skin's own pair where it is.
    void LabelledCombo(CGUICompositeObject* pParent, float fX, float fY, Qo_Int32 iTextID,
                       ObjectHandle_t objectID) const
    {
        // Both branches hand on the same object ID, under which the box is listed in the focus
        // order. Only the plain branch places the box itself, one margin to the right of the
        // label's width.
        if (IsSkinned())
        {
            ControlHelpers::CreateLabelledComboBox(pParent, fX, fY, iTextID, objectID, 0, 0, Command_t());
            return;
        }
        Label(pParent, fX, fY, EXPORT_LABEL_WIDTH, iTextID);
        Combo(pParent, fX + EXPORT_LABEL_WIDTH + EXPORT_MARGIN, fY, 165.0f, objectID);
    }
    // A read-only number field that keeps to the signed 32-bit range.
    CGUIInputField* Number(CGUICompositeObject* pParent, float fX, float fY, float fWidth, ObjectHandle_t objectID,
                           const char* pText) const
    {
        // The base class must be named here: this class's own Number hides the inherited one, so
        // the unqualified name would find only the overload without limits and not compile with
        // these arguments.
        return DialogControlBuilder::Number(pParent, fX, fY, fWidth, objectID, INT_MIN, INT_MAX, Qo_String(pText));
    }
    // A frame that grows to hold what is put into it, its title as the
    // editor's group boxes make it (the settings window's groups set their
    // own title height).
    CGUIGroupContainer* Group(CGUICompositeObject* pParent, float fX, float fY, Qo_Int32 iTextID) const
    {
        // The group starts with no size at all and gets its extent from its children. Its width
        // and height therefore mean something only after its fields are in, and RightOf or Below
        // must not be asked about it earlier.
        CGUIGroupContainer* pGroup = ControlHelpers::CreateGroupBox(pParent, fX, fY, 0.0f, 0.0f, iTextID);
        pGroup->SetAutoSize(true);
        return pGroup;
    }
    // Two radio buttons stacked in a group of the size.
    void StackedRadioPair(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                          ObjectHandle_t groupID, const ControlHelpers::RadioEntry_t& first,
                          const ControlHelpers::RadioEntry_t& second) const
    {
        if (IsSkinned())
        {
            ControlHelpers::CreateRadioGroup(pParent, {first, second}, fX, fY, fWidth, fHeight, true, groupID);
            return;
        }
        auto* pGroup = new CGUIRadioButtonGroup(pParent, fX, fY, fWidth, fHeight, groupID);
        // Each button takes half of the height: the simulator choice passes 44, so the first
        // button covers 0 to 22 and the second 22 to 44.
        const float fHalf = fHeight / 2.0f;
        auto* pFirst = new CGUIRadioButton(pGroup, 0.0f, 0.0f, fWidth, fHalf, first.bSelected, first.objectID);
        pFirst->SetLabel(static_cast<int>(first.iTextID));
        auto* pSecond = new CGUIRadioButton(pGroup, 0.0f, fHalf, fWidth, fHalf, second.bSelected, second.objectID);
        pSecond->SetLabel(static_cast<int>(second.iTextID));
    }
};

// The back-end groups stand closer beside the first two than the editor's
// dialogs place a control right of another.
float RightOf(const CGUIObject* pObject)
{
    // Gives an x position measured from the object's present right edge, so an auto-sized group
    // must already hold its fields when it is passed in.
    return pObject->GetXPos() + pObject->GetWidth() + qev::DialogControlBuilder::GROUP_GAP;
}

float Below(const CGUIObject* pObject)
{
    // The qualified name is needed, since a plain Below would call this very function again
    // without end.
    return qev::DialogControlBuilder::Below(pObject);
}

// Throws when no project is open, so callers can use the reference without a test of their own. It
// asks for the open project at every call, and the dialog keeps no pointer to settings that could
// outlive their project.
qev::WorkspaceSettings& Settings()
{
    qev::Workspace* pWorkspace = qev::Workspace::GetOpenWorkspace();
    if (pWorkspace == nullptr)
    {
        LogError("ExportDialog: No project is open.\n");
        throw CGUIException();
    }
    return *pWorkspace->GetSettings();
}
} // namespace

qev::ExportDialog::ExportDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_pLayerTable(nullptr), m_pTabPages{}
{
    qev::Window* pWindow =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, EXPORT_TEXT_TITLE, dialogID, EXPORT_WINDOW_FLAGS);
    // Has to be set before the two build steps: BuildControls ends by casting m_pMainObject to
    // Window to make the content scroll, and BuildFocusOrder attaches the key handling to it.
    m_pMainObject = pWindow;
    HelpLinkMap::SetLink(dialogID, Qo_String(EXPORT_HELP_LINK));
    BuildControls(pWindow->GetClientArea());
    BuildFocusOrder();
}

qev::ExportDialog::~ExportDialog() = default;

CGUICompositeObject& qev::ExportDialog::WindowObject() const
{
    // The downcast relies on the constructor having stored a Window here. Nothing is tested for
    // null, which is why OnNotification checks m_pMainObject before it calls this.
    return *static_cast<CGUICompositeObject*>(m_pMainObject);
}

void qev::ExportDialog::BuildControls(CGUICompositeObject* pClient)
{
    const ExportControlBuilder build;
    const float fClientWidth = pClient->GetWidth();

    build.Label(pClient, EXPORT_MARGIN, EXPORT_MARGIN, EXPORT_LABEL_WIDTH, EXPORT_TEXT_PATH, PATH_TEXT_ID);
    build.Input(pClient, EXPORT_FIELD_X, EXPORT_MARGIN, 305.0f, DIRECTORY_FIELD_ID);
    ControlHelpers::CreateButton(pClient, 465.0f, EXPORT_MARGIN, 25.0f, EXPORT_ROW_HEIGHT, EXPORT_TEXT_CHOOSE_DIRECTORY,
                                 CHOOSE_DIRECTORY_BUTTON_ID, Qo_String(),
                                 Command_t(new ShowChooseDirDlgCmd(DIRECTORY_FIELD_ID, Qo_String())));
    build.Label(pClient, EXPORT_MARGIN, 40.0f, EXPORT_LABEL_WIDTH, EXPORT_TEXT_CONFIGURATION);
    // Registering the dialog as observer is what links the box to the tabs: OnNotification is the
    // one place that calls FillTabs, so without this line the tabs would keep the values they were
    // built with.
    build.Combo(pClient, EXPORT_FIELD_X, 40.0f, 130.0f, CONFIGURATION_COMBO_ID)->AddSelectionObserver(this);

    const float fTabsWidth = fClientWidth - 2.0f * EXPORT_MARGIN;
    auto* pFrame = new CGUIGeometryObject(pClient, EXPORT_MARGIN, EXPORT_TABS_Y, fTabsWidth, EXPORT_TABS_HEIGHT,
                                          TABS_FRAME_COLOR, CGUIGeometryObject::RECTANGLE, 1.0f, false, 0);
    pFrame->SetBorderColor(EXPORT_TABS_BORDER_COLOR);
    auto* pTabs = new CGUITabContainer(pClient, EXPORT_MARGIN, EXPORT_TABS_Y, fTabsWidth, EXPORT_TABS_HEIGHT, 0);
    ControlHelpers::SizeTabButtons(*pTabs);
    // The colors count by position: standard, highlighted, pressed, grayed out. Swapping two
    // entries compiles just as well but gives the tab texts the wrong color for their state.
    const ColorOrProperty_t colors[CGUITabContainer::TEXT_COLOR_COUNT] = {
        {1, ControlHelpers::TAB_COLOR_STANDARD}, {1, ControlHelpers::TAB_COLOR_HIGHLIGHTED},
        {1, ControlHelpers::TAB_COLOR_PRESSED}, {1, ControlHelpers::TAB_COLOR_GRAYED_OUT}};
    pTabs->SetTextColors(colors);
    const struct
    {
        Qo_Int32 iTextID;
        ObjectHandle_t objectID;
    } tabs[] = {{EXPORT_TEXT_RESOURCE_TAB, EXPORT_RESOURCE_TAB_ID},
                {EXPORT_TEXT_TARGET_TAB, EXPORT_TARGET_TAB_ID},
                {EXPORT_TEXT_SCRIPT_TAB, EXPORT_TARGET_TAB_ID}};
    // The order of the table fixes the index of each page, and the three build calls below rely on
    // it: 0 is the resource page, 1 the target page and 2 the script page. A tab inserted in the
    // middle shifts those indices and also needs a larger m_pTabPages.
    for (int i = 0; i < 3; ++i)
    {
        auto* pPage = new CGUITabItem(0.0f, 0.0f, fTabsWidth, EXPORT_TABS_HEIGHT, tabs[i].iTextID, tabs[i].objectID);
        pTabs->AddTab(pPage);
        m_pTabPages[i] = pPage;
    }
    pTabs->SetActiveTab(0);
    // The pages are filled before the loop that grays them out, so that the look reaches the
    // controls inside them. Controls that come later need it again, as FillTabs does after each
    // refill.
    BuildResourceTab(m_pTabPages[0]);
    BuildTargetTab(m_pTabPages[1]);
    BuildScriptTab(m_pTabPages[2]);
    // The tabs only show the configuration: it is edited in the settings.
    for (CGUICompositeObject* pPage : m_pTabPages)
        pPage->SetGrayedOut(true, true);

    build.Label(pClient, EXPORT_MARGIN, 648.0f, EXPORT_LABEL_WIDTH, EXPORT_TEXT_SIMULATOR);
    // The default player is preselected only as a starting state; FillPlayerChoice selects one of
    // the two buttons again on each show.
    build.StackedRadioPair(pClient, EXPORT_MARGIN, 670.0f, 560.0f, 44.0f, PLAYER_GROUP_ID,
                    {EXPORT_TEXT_DEFAULT_PLAYER, true, DEFAULT_PLAYER_ID},
                    {EXPORT_TEXT_CUSTOM_PLAYER, false, CUSTOM_PLAYER_ID});
    // A switch added here also needs an entry in the table of FillExportForm, or it never shows
    // the project's value, and its ID in BuildFocusOrder.
    const struct
    {
        float fX;
        float fY;
        Qo_Int32 iTextID;
        Qo_Int32 iToolTipID;
        ObjectHandle_t objectID;
    } switches[] = {
        {EXPORT_MARGIN, 730.0f, 413, 414, OVERWRITE_PLAYER_ID},
        {360.0f, 730.0f, 415, 416, COPY_PLAYER_ID},
        {EXPORT_MARGIN, 760.0f, 419, 420, REPLACE_DUPLICATES_ID},
        {360.0f, 760.0f, 417, 418, STATISTICS_ID},
    };
    for (const auto& entry : switches)
    {
        build.Check(pClient, entry.fX, entry.fY, 340.0f, entry.iTextID, entry.objectID);
        ToolTip::RegisterToolTip(entry.objectID, entry.iToolTipID);
    }

    auto* pAdviceView = new CGUIScrollView(pClient, EXPORT_MARGIN, EXPORT_ADVICE_Y, fTabsWidth, EXPORT_ADVICE_HEIGHT,
                                           ADVICE_VIEW_ID);
    // The skin is applied before the scroll bar is measured, so the width of the advice is worked
    // out from the bar as it stands after skinning.
    if (build.IsSkinned())
        ControlHelpers::SkinScrollView(pAdviceView);
    const CGUIScrollBar* pBar = pAdviceView->GetVerticalScrollBar();
    // The text leaves room for the vertical bar: with a view 560 wide and a bar of 16, say, it
    // gets 544. Without a bar it takes the full width.
    const float fAdviceWidth = pAdviceView->GetWidth() - (pBar != nullptr ? pBar->GetWidth() : 0.0f);
    CGUIBaseTextField* pAdvice =
        ControlHelpers::CreateTextField(pAdviceView->GetScrolledContainer(), 0.0f, 0.0f, fAdviceWidth,
                                        EXPORT_ROW_HEIGHT, EXPORT_TEXT_ADVICE, true);
    // OnShow looks the text up under this ID outside its try block, so without the ID showing the
    // dialog would end in an exception.
    pAdvice->SetObjectID(ADVICE_TEXT_ID);

    // The commands given here last until FillExportForm sets new ones, which it does on each show.
    // The returned container is kept because ScrollClientArea needs it below, to leave the buttons
    // out of the scrolled content.
    CGUICompositeObject* pButtons = ControlHelpers::CreateDialogButtons(
        pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID, Command_t(new ExportResourcesCmd(GetDialogID())),
        Command_t(new HideModalDialogCmd(GetDialogID())), EXPORT_TEXT_OK, EXPORT_TEXT_CANCEL);
    // Taller than a common laptop's screen: shown on one, the window shrinks
    // and its content scrolls above the buttons.
    ControlHelpers::ScrollClientArea(static_cast<Window*>(m_pMainObject), {pButtons});
}

// The rows down to the group of standard resources have fixed positions. From there on fY is
// carried along from the bottom of that group, so a row added inside the group pushes the rest
// down by itself, while a row added above it means moving the fixed numbers.
void qev::ExportDialog::BuildResourceTab(CGUICompositeObject* pPage)
{
    const ExportControlBuilder build;
    build.Label(pPage, EXPORT_MARGIN, 10.0f, EXPORT_LABEL_WIDTH, EXPORT_TEXT_SCREEN_SIZE);
    build.Number(pPage, EXPORT_FIELD_X, 10.0f, 60.0f, SCREEN_WIDTH_ID, "");
    build.Literal(pPage, 220.0f, 10.0f, 10.0f, Qo_String("x"));
    build.Number(pPage, 240.0f, 10.0f, 60.0f, SCREEN_HEIGHT_ID, "");
    build.Label(pPage, 310.0f, 10.0f, 60.0f, EXPORT_TEXT_PIXELS);
    build.Check(pPage, EXPORT_MARGIN, 40.0f, 200.0f, EXPORT_TEXT_BACKGROUND, BACKGROUND_ENABLED_ID);
    build.Input(pPage, 220.0f, 40.0f, 95.0f, BACKGROUND_COLOR_ID, Qo_String("0xFF000000"));

    const struct
    {
        float fX;
        float fY;
        Qo_Int32 iTextID;
        ObjectHandle_t objectID;
    } sets[] = {{EXPORT_MARGIN, 70.0f, 390, IMAGE_SET_COMBO_ID},      {325.0f, 70.0f, 391, FONT_SET_COMBO_ID},
                {EXPORT_MARGIN, 100.0f, 393, GENRES_SET_COMBO_ID},    {325.0f, 100.0f, 392, SOUND_SET_COMBO_ID},
                {EXPORT_MARGIN, 130.0f, 394, LANGUAGE_SET_COMBO_ID},  {325.0f, 130.0f, 395, PROPERTY_SET_COMBO_ID},
                {EXPORT_MARGIN, 160.0f, 389, START_DIALOG_COMBO_ID}};
    for (const auto& set : sets)
        build.LabelledCombo(pPage, set.fX, set.fY, set.iTextID, set.objectID);

    build.Label(pPage, EXPORT_MARGIN, 190.0f, EXPORT_LABEL_WIDTH, EXPORT_TEXT_PREFIX, PREFIX_LABEL_ID);
    ToolTip::RegisterToolTip(PREFIX_LABEL_ID, EXPORT_TEXT_PREFIX_TIP);
    build.Input(pPage, EXPORT_FIELD_X, 190.0f, 270.0f, PREFIX_ID);

    CGUIGroupContainer* pStandard = build.Group(pPage, EXPORT_GROUP_X, 220.0f, EXPORT_TEXT_STANDARD_RESOURCES);
    const struct
    {
        float fX;
        float fY;
        Qo_Int32 iTextID;
        ObjectHandle_t objectID;
    } standards[] = {{EXPORT_FIELD_X, 20.0f, 14, VELTRA_IMAGES_ID},
                     {430.0f, 20.0f, 15, VELTRA_FONTS_ID},
                     {EXPORT_FIELD_X, 50.0f, 16, VELTRA_SOUNDS_ID},
                     {430.0f, 50.0f, 17, VELTRA_GENERAL_RESOURCES_ID}};
    for (const auto& field : standards)
    {
        // The table gives the x of the field, and the label's place is worked out backwards from
        // it: the field at 430 has its label start one margin and one label width further left.
        // Moving a field thus takes its label along.
        build.Label(pStandard, field.fX - EXPORT_MARGIN - EXPORT_LABEL_WIDTH, field.fY, EXPORT_LABEL_WIDTH,
                   field.iTextID);
        build.Input(pStandard, field.fX, field.fY, 130.0f, field.objectID);
    }

    // Read only now that the four fields are in the group, because its height comes from them.
    // Asked before the loop, it would put the next rows on top of the group.
    float fY = Below(pStandard);
    build.Check(pPage, EXPORT_MARGIN, fY, 200.0f, 383, EXPORT_FILE_ID);
    ToolTip::RegisterToolTip(EXPORT_FILE_ID, 382);
    // The notes beside the two boxes reach to the page's right margin.
    const float fNoteWidth = pPage->GetWidth() - 220.0f - EXPORT_MARGIN;
    build.Label(pPage, 220.0f, fY, fNoteWidth, 384, FILE_TEXT_ID);
    fY += EXPORT_ROW_PITCH;
    build.Check(pPage, EXPORT_MARGIN, fY, 200.0f, 380, EXPORT_HEADER_ID);
    ToolTip::RegisterToolTip(EXPORT_HEADER_ID, 379);
    build.Label(pPage, 220.0f, fY, fNoteWidth, 381, HEADER_TEXT_ID);
    fY += EXPORT_ROW_PITCH;
    build.Label(pPage, EXPORT_MARGIN, fY, EXPORT_LABEL_WIDTH, 387, SEGMENT_LABEL_ID);
    ToolTip::RegisterToolTip(SEGMENT_LABEL_ID, 388);
    build.Input(pPage, EXPORT_FIELD_X, fY, 95.0f, SEGMENT_SIZE_ID);
    fY += EXPORT_ROW_PITCH;

    CGUIGroupContainer* pStream = build.Group(pPage, EXPORT_GROUP_X, fY, EXPORT_TEXT_STREAM_FORMAT);
    build.RadioPair(pStream, EXPORT_MARGIN, EXPORT_GROUP_FIRST_ROW, 200.0f, STREAM_GROUP_ID,
                    {EXPORT_TEXT_XML, true, STREAM_XML_ID},
                    {EXPORT_TEXT_BINARY, false, STREAM_BINARY_ID});
    // The two fields stand in the same row as the radio pair, which is 200 wide: the first covers
    // 220 to 350, and the second starts at 360.
    build.Input(pStream, 220.0f, EXPORT_GROUP_FIRST_ROW, 130.0f, ENDIANESS_ID);
    build.Input(pStream, 360.0f, EXPORT_GROUP_FIRST_ROW, 130.0f, ALIGNMENT_ID);
}

// The groups are placed by measuring those already built, so each is filled completely before
// another is put beside or below it. Changing the order of these blocks changes the measured sizes
// and with them the layout.
void qev::ExportDialog::BuildTargetTab(CGUICompositeObject* pPage)
{
    const ExportControlBuilder build;
    // Rows are counted from 0 inside a group: row(0) is the first line under the title, and row(2)
    // lies two row pitches below it.
    const auto row = [](int iRow) { return EXPORT_GROUP_FIRST_ROW + EXPORT_ROW_PITCH * static_cast<float>(iRow); };
    const auto labelled = [&build](CGUICompositeObject* pGroup, float fY, Qo_Int32 iTextID) {
        build.Label(pGroup, EXPORT_MARGIN, fY, EXPORT_LABEL_WIDTH, iTextID);
    };

    CGUIGroupContainer* pMemory = build.Group(pPage, EXPORT_MARGIN, EXPORT_MARGIN, 329);
    labelled(pMemory, row(0), 330);
    build.Number(pMemory, EXPORT_FIELD_X, row(0), 165.0f, ROM_ID, "ROM");
    labelled(pMemory, row(1), 331);
    build.Number(pMemory, EXPORT_FIELD_X, row(1), 165.0f, RAM_ID, "RAM");

    CGUIGroupContainer* pProfiling = build.Group(pPage, EXPORT_MARGIN, Below(pMemory), 332);
    build.Check(pProfiling, EXPORT_MARGIN, row(0), 200.0f, 333, PROFILING_ID);
    labelled(pProfiling, row(1), 335);
    build.Number(pProfiling, EXPORT_FIELD_X, row(1), 165.0f, MEMORY_WARNING_ID, "warning");
    labelled(pProfiling, row(2), 336);
    build.Number(pProfiling, EXPORT_FIELD_X, row(2), 165.0f, MEMORY_ALERT_ID, "alert");
    labelled(pProfiling, row(3), 337);
    build.Input(pProfiling, EXPORT_FIELD_X, row(3), 165.0f, PROFILING_FONT_ID);

    CGUIGroupContainer* pBackEnds = build.Group(pPage, RightOf(pMemory), pMemory->GetYPos(), 338);
    labelled(pBackEnds, row(0), 339);
    build.Input(pBackEnds, EXPORT_FIELD_X, row(0), 165.0f, GRAPHICS_WRAPPER_ID);
    labelled(pBackEnds, row(1), 340);
    build.Input(pBackEnds, EXPORT_FIELD_X, row(1), 165.0f, FONT_WRAPPER_ID);

    // This group takes its top from pProfiling, which in turn stands below pMemory. The back-end
    // group above it is not asked for its height; it fits because it has two rows just like
    // pMemory, so a further row there must be weighed against this position.
    CGUIGroupContainer* pCache = build.Group(pPage, RightOf(pProfiling), pProfiling->GetYPos(), 341);
    labelled(pCache, row(0), 342);
    build.Number(pCache, EXPORT_FIELD_X, row(0), 130.0f, CACHE_SIZE_ID, "cache size");
    labelled(pCache, row(1), 343);
    build.Number(pCache, EXPORT_FIELD_X, row(1), 130.0f, MAX_FACES_ID, "max faces");

    // Measured from pProfiling because that is the taller neighbour, with four rows against two in
    // the cache group. Should the cache group ever outgrow it, this position has to follow the
    // cache group instead.
    CGUIGroupContainer* pFormats = build.Group(pPage, EXPORT_MARGIN, Below(pProfiling), 344);
    build.Label(pFormats, EXPORT_MARGIN, row(0), 80.0f, 345);
    build.Input(pFormats, 100.0f, row(0), 130.0f, IMAGE_FORMAT_ID);
    build.Label(pFormats, 240.0f, row(0), 80.0f, 346);
    build.Input(pFormats, 330.0f, row(0), 130.0f, QUALITY_ID);
    build.Check(pFormats, 470.0f, row(0), 200.0f, 349, PREFER_ROM_ID);
    build.Label(pFormats, EXPORT_MARGIN, row(1), 80.0f, 346);
    build.Input(pFormats, 100.0f, row(1), 130.0f, FONT_FORMAT_ID);
    build.Check(pFormats, 240.0f, row(1), 200.0f, 347, ALL_GLYPHS_ID);

    // Comes last because its top follows the bottom of the formats group. GetLayerTable returns
    // null until this line has run.
    m_pLayerTable = BuildLayerTable(*pPage, EXPORT_MARGIN, Below(pFormats), EXPORT_LAYER_WIDTH, build);
    // Unlike the settings window's, this table's columns follow its width.
    for (Qo_UInt32 column = 0; column < LAYER_COLUMN_COUNT; ++column)
        m_pLayerTable->AddAutoResizeColumn(column);
}

void qev::ExportDialog::BuildScriptTab(CGUICompositeObject* pPage)
{
    const ExportControlBuilder build;
    const struct
    {
        float fY;
        Qo_Int32 iTextID;
        ObjectHandle_t boxID;
        ObjectHandle_t fieldID;
    } scripts[] = {{10.0f, 422, PRE_SCRIPT_ENABLED_ID, PRE_SCRIPT_ID},
                   {40.0f, 423, POST_SCRIPT_ENABLED_ID, POST_SCRIPT_ID},
                   {70.0f, 424, FLASH_SCRIPT_ENABLED_ID, FLASH_SCRIPT_ID}};
    // Each row pairs a check box with the input field for its script. All three boxes share
    // tooltip 425, while their labels differ.
    for (const auto& script : scripts)
    {
        build.Check(pPage, EXPORT_MARGIN, script.fY, 200.0f, script.iTextID, script.boxID);
        ToolTip::RegisterToolTip(script.boxID, 425);
        build.Input(pPage, 220.0f, script.fY, 270.0f, script.fieldID);
    }
}

void qev::ExportDialog::BuildFocusOrder()
{
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, OK_BUTTON_ID);
    // The sequence of this array is the order in which the IDs are registered, and it need not
    // match the position on screen: the background controls, for instance, come after the prefix
    // although they stand above it. A new control joins the order only when its ID is entered
    // here.
    const ObjectHandle_t order[] = {
        DIRECTORY_FIELD_ID,     CHOOSE_DIRECTORY_BUTTON_ID,  CONFIGURATION_COMBO_ID, SCREEN_WIDTH_ID,
        SCREEN_HEIGHT_ID,       IMAGE_SET_COMBO_ID,          FONT_SET_COMBO_ID,      GENRES_SET_COMBO_ID,
        SOUND_SET_COMBO_ID,     LANGUAGE_SET_COMBO_ID,       PROPERTY_SET_COMBO_ID,  START_DIALOG_COMBO_ID,
        PREFIX_ID,              BACKGROUND_ENABLED_ID,       BACKGROUND_COLOR_ID,    VELTRA_IMAGES_ID,
        VELTRA_FONTS_ID,        VELTRA_SOUNDS_ID,            VELTRA_GENERAL_RESOURCES_ID, EXPORT_HEADER_ID,
        EXPORT_FILE_ID,         SEGMENT_SIZE_ID,             OVERWRITE_PLAYER_ID,    COPY_PLAYER_ID,
        DEFAULT_PLAYER_ID,      CUSTOM_PLAYER_ID,            STATISTICS_ID,          REPLACE_DUPLICATES_ID,
        PRE_SCRIPT_ENABLED_ID,  PRE_SCRIPT_ID,               POST_SCRIPT_ENABLED_ID, POST_SCRIPT_ID,
        FLASH_SCRIPT_ENABLED_ID, FLASH_SCRIPT_ID,            OK_BUTTON_ID,           CANCEL_BUTTON_ID};
    for (const ObjectHandle_t id : order)
        pKeys->AddObjectID(id);
    // Ties the key handling to the window as a whole, not to a single control, and so needs
    // m_pMainObject to be set already.
    pKeys->SetAssociatedObject(m_pMainObject);
}

// Works only on the objects passed in, so the export's show command can use it without a dialog
// instance. With no open project the advice is hidden, just as with unchanged IDs.
void qev::ExportDialog::ShowAdvice(CGUIBaseTextField& advice, CGUIScrollView& view, CGUIObject& window)
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (pWorkspace != nullptr && pWorkspace->GetStateManager()->GetIDsChanged())
    {
        // The order matters: the text is set first, its height is then measured and given to the
        // field, and only after that are the scroll bars adjusted, since they depend on the height
        // of the content.
        advice.SetLabel(EXPORT_TEXT_ADVICE);
        if (CGUIText* pText = advice.GetLabel())
            advice.SetHeight(pText->GetTextHeightForWidth(0.0f));
        view.AdjustScrollBars();
        view.SetInvisible(false);
        // Counts the height of the view, not of the text, so a long advice scrolls instead of
        // enlarging the window. As built, this gives 790 + 80 + 100 = 970.
        window.SetHeight(view.GetYPos() + view.GetHeight() + EXPORT_BOTTOM_SPACE);
    }
    else
    {
        view.SetInvisible(true);
        // Without the advice the buttons' room starts where the view would begin: 790 + 100 = 890,
        // which is 80 less than with it.
        window.SetHeight(view.GetYPos() + EXPORT_BOTTOM_SPACE);
    }
    // That is the height the content needs; where the work area is lower,
    // showing the window fits it in and the content scrolls.
    if (auto* pFrame = dynamic_cast<Window*>(&window); pFrame != nullptr && pFrame->GetContentView() != nullptr)
        pFrame->SetContentSize(pFrame->GetContentWidth(), pFrame->GetContentView()->GetHeight());
}

// Sets labels, commands, title and visibility again on every call, because the same window also
// serves the run-simulation command and may still carry that form. Being static, it finds the
// controls by ID from the application object and not through members.
void qev::ExportDialog::FillExportForm(ObjectHandle_t dialogID)
{
    using namespace SettingsControls;
    CGUICompositeObject& application = ExportResourcesCmd::Application();
    Control<CGUIBaseTextField>(application, PATH_TEXT_ID, "path text").SetLabel(EXPORT_TEXT_PATH);
    CGUIBaseButton& ok = Control<CGUIBaseButton>(application, OK_BUTTON_ID, "ok button");
    ok.SetLabel(EXPORT_TEXT_OK);
    ok.SetCommand(Command_t(new ExportResourcesCmd(DIALOG_ID)));
    CGUIBaseButton& cancel = Control<CGUIBaseButton>(application, CANCEL_BUTTON_ID, "cancel button");
    cancel.SetLabel(EXPORT_TEXT_CANCEL);
    cancel.SetCommand(Command_t(new HideModalDialogCmd(DIALOG_ID)));
    Control<qev::Window>(application, dialogID, "export window").SetTitle(MessageBoxCmd::Text(EXPORT_TEXT_TITLE));

    // What stands above needs no project. Without one Settings throws here, so the labels and
    // commands are already renewed while the directory field and the switches keep their former
    // state.
    const WorkspaceSettings& settings = Settings();
    Control<CGUIObject>(application, CHOOSE_DIRECTORY_BUTTON_ID, "choosedir button").SetInvisible(false);
    CGUIBaseInputField& directory = Control<CGUIBaseInputField>(application, DIRECTORY_FIELD_ID, "input field");
    directory.SetInvisible(false);
    directory.SetText(settings.GetExportPath());

    const struct
    {
        ObjectHandle_t objectID;
        const char* pName;
        bool bSelected;
    } boxes[] = {
        {OVERWRITE_PLAYER_ID, "Overwrite Ravelrun checkbox", settings.GetOverwriteRavelrun()},
        {COPY_PLAYER_ID, "Copy Simulator checkbox", settings.GetCopySimulator()},
        {STATISTICS_ID, "show export-statistics checkbox", settings.GetShowExportStatistics()},
        {REPLACE_DUPLICATES_ID, "Replace duplicate resources checkbox", settings.GetReplaceDuplicates()},
    };
    // A missing box ends the loop with an exception, so the boxes after it in the table keep the
    // state of the previous show.
    for (const auto& box : boxes)
        Control<CGUIBaseCheckBox>(application, box.objectID, box.pName).SetSelected(box.bSelected);
}

void qev::ExportDialog::OnShow()
{
    using namespace SettingsControls;
    CGUICompositeObject& window = WindowObject();
    CGUIBaseTextField& advice = Control<CGUIBaseTextField>(window, ADVICE_TEXT_ID, "advice text");
    CGUIScrollView& view = Control<CGUIScrollView>(window, ADVICE_VIEW_ID, "advice scrollview");
    CGUIObject& frame = Control<CGUIObject>(ExportResourcesCmd::Application(), GetDialogID(), "Export window");
    // Runs before the try block, so the window has its height even if filling the form fails
    // afterwards.
    ShowAdvice(advice, view, frame);

    CGUIObject* pCancel = nullptr;
    try
    {
        // Looked up first within the block, so that a failure in any later step still leaves a
        // button to focus. If this lookup itself fails, the pointer stays null and no focus is
        // requested.
        pCancel = &Control<CGUIObject>(window, CANCEL_BUTTON_ID, "cancel button");
        FillExportForm(GetDialogID());
        const WorkspaceSettings& settings = Settings();
        // The tabs are not filled from here directly: they follow when the box reports its
        // selection to OnNotification. The active configuration's name is passed along so that the
        // box can start on it.
        ControlHelpers::FillComboBoxByID(&window, CONFIGURATION_COMBO_ID, settings.GetExportConfigurationNames(),
                                         settings.GetActiveExportConfigurationName());
        FillPlayerChoice();
    }
    catch (const CGUIException&)
    {
        // Only CGUIException is caught. What was filled before the failure stays as it is, and the
        // dialog remains open with the rest unfilled.
        LogError("ExportDialog::OnShow: Failed while filling the export dialog.\n");
    }
    if (pCancel != nullptr)
        pCancel->RequestFocus();
}

// Three cases follow from the project's player. An empty path shows the placeholder, a path that
// is no file shows that path, and both gray the group out and select the default player. An
// existing file enables the group and selects the custom player. The setting itself is only read,
// never changed.
void qev::ExportDialog::FillPlayerChoice()
{
    using namespace SettingsControls;
    CGUICompositeObject& window = WindowObject();
    const Qo_String player = Settings().GetCustomizedSimulator();
    auto& custom = Control<CGUIBaseRadioButton>(window, CUSTOM_PLAYER_ID, "RB custom simulator");
    custom.SetLabel(player.IsEmpty() ? Qo_String(EXPORT_NO_PLAYER) : player);
    auto& group = Control<CGUIObject>(window, PLAYER_GROUP_ID, "simulator group");
    // The test for an empty path comes first, so the file system is not asked about an empty name.
    const bool bUsable = !player.IsEmpty() && FileSysWrap()->IsFile(player);
    // The group is looked up as a plain object, so its kind is tested here. A composite takes the
    // two-argument call that FillTabs also uses on the pages; anything else gets the simple one.
    if (auto* pGroup = dynamic_cast<CGUICompositeObject*>(&group))
        pGroup->SetGrayedOut(!bUsable, !bUsable);
    else
        group.SetGrayedOut(!bUsable);
    if (bUsable)
        custom.SelectInGroup();
    else
        Control<CGUIBaseRadioButton>(window, DEFAULT_PLAYER_ID, "RB default simulator").SelectInGroup();
}

void qev::ExportDialog::OnNotification(const CGUIValue& /*value*/, const CGUIObject* pSender, unsigned /*x*/,
                                       unsigned /*y*/)
{
    // Notifications from other objects are dropped here, and so are those that arrive while there
    // is no window, since WindowObject below dereferences it unchecked.
    if (pSender == nullptr || pSender->GetObjectID() != CONFIGURATION_COMBO_ID || m_pMainObject == nullptr)
        return;
    // The combo box tells of a selection before its own selection text
    // follows: the chosen entry is read from its list.
    auto* pCombo = dynamic_cast<CGUIComboBox*>(WindowObject().GetObjectByID(CONFIGURATION_COMBO_ID, false));
    // Equal IDs are not enough, because another window may use the same ones: the sender must be
    // this dialog's own box. A failed lookup or cast gives null, which cannot equal the sender
    // either, so this one test covers that case as well.
    if (pCombo != pSender)
        return;
    // An empty name means there is no entry to take over; the active configuration and the tabs
    // then stay as they are.
    const Qo_String name = pCombo->GetSelectedItemString();
    if (name.IsEmpty())
        return;
    // Must come before FillTabs, which takes no name but reads whichever configuration is active.
    // The other way round, the tabs would show the previous choice.
    Settings().SetActiveExportConfigurationName(name);
    FillTabs();
    WindowObject().InvalidateArea();
}

void qev::ExportDialog::FillTabs()
{
    CGUICompositeObject& window = WindowObject();
    const ExportConfiguration& config = Settings().GetActiveExportConfiguration();
    // The choices show as texts: the tabs are read-only.
    ExportConfigurationControls::FillValues(window, config, Workspace::GetOpenWorkspace(), false);
    // The layer table is filled separately from the other values, and before the pages are grayed
    // out again, so that its new rows are included.
    FillLayerTable();
    // The refilled combo boxes and table rows are new controls: they take
    // the tabs' read-only look too.
    for (CGUICompositeObject* pPage : m_pTabPages)
        pPage->SetGrayedOut(true, true);
}

void qev::ExportDialog::FillLayerTable()
{
    using namespace SettingsControls;
    CGUICompositeObject& window = WindowObject();
    auto& table = Control<LayerConfigView>(window, LAYER_TABLE_ID, "layer table");
    // The rows are cleared first because AddLayerConfig is called for every layer again; otherwise
    // each change of configuration would add its layers to the old ones. Without a model the
    // clearing is skipped.
    if (CGUITableModel* pModel = table.GetModel())
        pModel->RemoveAllRows();
    const ExportConfiguration& config = Settings().GetActiveExportConfiguration();
    // Rows follow the order of the layers in the configuration. With a count of 0 the loop does
    // not run and the table stays empty.
    for (unsigned i = 0; i < config.GetLayerCount(); ++i)
        table.AddLayerConfig(config.GetLayer(i));
}
