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
#include "ExportConfiguration.h"
#include "ExportResourcesCmd.h"
#include "FontIDManager.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "LayerConfigView.h"
#include "MessageBoxCmd.h"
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
const char* const EXPORT_NO_PLAYER = "<NOT SET>";

// Texts of the editor's language file.
enum ExportText_t
{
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
constexpr ObjectHandle_t EXPORT_TARGET_TAB_ID = 815;

// The fields of the tabs, all read-only, and the names their lookups log.
enum ExportField_t
{
    FIELD_WIDTH = 431,
    FIELD_HEIGHT = 432,
    FIELD_BACKGROUND_ENABLED = 433,
    FIELD_BACKGROUND_COLOR = 434,
    FIELD_PREFIX = 449,
    FIELD_VELTRA_IMAGES = 450,
    FIELD_VELTRA_FONTS = 451,
    FIELD_VELTRA_SOUNDS = 452,
    FIELD_VELTRA_GENERAL_RESOURCES = 453,
    FIELD_EXPORT_FILE = 454,
    FIELD_EXPORT_HEADER = 455,
    FIELD_PREFIX_LABEL = 456,
    FIELD_HEADER_TEXT = 457,
    FIELD_FILE_TEXT = 458,
    FIELD_SEGMENT_LABEL = 459,
    FIELD_SEGMENT_SIZE = 460,
    FIELD_STREAM_GROUP = 461,
    FIELD_STREAM_XML = 462,
    FIELD_STREAM_BINARY = 463,
    FIELD_ENDIANESS = 464,
    FIELD_ALIGNMENT = 465,
    FIELD_ROM = 467,
    FIELD_RAM = 468,
    FIELD_PROFILING = 469,
    FIELD_MEMORY_WARNING = 470,
    FIELD_MEMORY_ALERT = 471,
    FIELD_PROFILING_FONT = 472,
    FIELD_GRAPHICS_WRAPPER = 473,
    FIELD_FONT_WRAPPER = 474,
    FIELD_CACHE_SIZE = 475,
    FIELD_MAX_FACES = 476,
    FIELD_IMAGE_FORMAT = 477,
    FIELD_FONT_FORMAT = 478,
    FIELD_ALL_GLYPHS = 479,
    FIELD_QUALITY = 480,
    FIELD_PREFER_ROM = 481,
    FIELD_PRE_SCRIPT_ENABLED = 484,
    FIELD_PRE_SCRIPT = 485,
    FIELD_POST_SCRIPT_ENABLED = 487,
    FIELD_POST_SCRIPT = 488,
    FIELD_FLASH_SCRIPT_ENABLED = 490,
    FIELD_FLASH_SCRIPT = 491
};

// Geometry.
constexpr float EXPORT_MARGIN = 10.0f;
constexpr float EXPORT_ROW_HEIGHT = 22.0f;
constexpr float EXPORT_ROW_PITCH = 30.0f;
constexpr float EXPORT_LABEL_WIDTH = 130.0f;
constexpr float EXPORT_FIELD_X = 150.0f;
constexpr float EXPORT_GROUP_GAP = 8.0f;
constexpr float EXPORT_GROUP_X = 5.0f;
constexpr float EXPORT_GROUP_FIRST_ROW = 20.0f;
constexpr float EXPORT_TABS_Y = 70.0f;
constexpr float EXPORT_TABS_HEIGHT = 570.0f;
constexpr Qo_UInt32 EXPORT_TABS_FILL_COLOR = 0xFF888888u;
constexpr Qo_UInt32 EXPORT_TABS_BORDER_COLOR = 0xFF000000u;
constexpr Qo_UInt32 EXPORT_LAYER_FILL_COLOR = 0xFF434343u;
constexpr float EXPORT_LAYER_WIDTH = 550.0f;
constexpr float EXPORT_LAYER_HEIGHT = 150.0f;
constexpr float EXPORT_ADVICE_Y = 790.0f;
constexpr float EXPORT_ADVICE_HEIGHT = 80.0f;
// Room below the advice for the dialog's buttons.
constexpr float EXPORT_BOTTOM_SPACE = 100.0f;
constexpr FontResource_t EXPORT_TABLE_FONT = 5;

// The tab buttons' images and text colours (global colour properties).
constexpr ImageResource_t TAB_IMAGE_STANDARD = 34;
constexpr ImageResource_t TAB_IMAGE_FOCUSSED = 35;
constexpr ImageResource_t TAB_IMAGE_HIGHLIGHTED = 36;
constexpr ImageResource_t TAB_IMAGE_GRAYED_OUT = 37;
constexpr ImageResource_t TAB_IMAGE_PRESSED = 38;
constexpr Qo_UInt32 TAB_COLOR_STANDARD = 39;
constexpr Qo_UInt32 TAB_COLOR_HIGHLIGHTED = 40;
constexpr Qo_UInt32 TAB_COLOR_GRAYED_OUT = 41;
constexpr Qo_UInt32 TAB_COLOR_PRESSED = 42;
// The layer table's cell colours (global colour properties).
constexpr int TABLE_COLOR_SELECTED = 26;
constexpr int TABLE_COLOR_STANDARD = 27;
constexpr int TABLE_COLOR_GRAYED_OUT = 29;
constexpr int TABLE_COLOR_PRESSED = 30;

// The controls of the dialog, in the editor's skin once its images are
// registered, else plain framework controls of the same places.
class ControlBuilder
{
public:
    ControlBuilder() : m_bSkinned(ControlHelpers::HasControlSkins()) {}

    bool IsSkinned() const { return m_bSkinned; }

    CGUIBaseTextField* Text(CGUICompositeObject* pParent, float fX, float fY, float fWidth, Qo_Int32 iTextID,
                            ObjectHandle_t objectID = 0) const
    {
        CGUIBaseTextField* pField =
            ControlHelpers::CreateTextField(pParent, fX, fY, fWidth, EXPORT_ROW_HEIGHT, iTextID, false);
        pField->SetObjectID(objectID);
        return pField;
    }
    CGUIBaseTextField* Literal(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                               const char* pText) const
    {
        return ControlHelpers::CreateTextField(pParent, fX, fY, fWidth, EXPORT_ROW_HEIGHT, Qo_String(pText), false);
    }
    CGUIInputField* Input(CGUICompositeObject* pParent, float fX, float fY, float fWidth, ObjectHandle_t objectID,
                          const Qo_String& text = Qo_String()) const
    {
        if (m_bSkinned)
            return ControlHelpers::CreateInputField(pParent, fX, fY, fWidth, objectID, text);
        return new CGUIInputField(pParent, fX, fY, fWidth, EXPORT_ROW_HEIGHT, text, CGUIEdit::AC_ALL, objectID);
    }
    // A read-only number field that keeps to the signed 32-bit range.
    CGUIInputField* Number(CGUICompositeObject* pParent, float fX, float fY, float fWidth, ObjectHandle_t objectID,
                           const char* pText) const
    {
        CGUIInputField* pField = Input(pParent, fX, fY, fWidth, objectID, Qo_String(pText));
        pField->SetValidator(new CGUIIntValidator(INT_MIN, INT_MAX));
        return pField;
    }
    CGUICheckBox* Check(CGUICompositeObject* pParent, float fX, float fY, float fWidth, Qo_Int32 iTextID,
                        ObjectHandle_t objectID) const
    {
        if (m_bSkinned)
            return ControlHelpers::CreateCheckBox(pParent, fX, fY, fWidth, iTextID, objectID, false);
        auto* pBox = new CGUICheckBox(pParent, fX, fY, fWidth, EXPORT_ROW_HEIGHT, false, objectID);
        pBox->SetLabel(static_cast<int>(iTextID));
        return pBox;
    }
    void LabelledCombo(CGUICompositeObject* pParent, float fX, float fY, Qo_Int32 iTextID,
                       ObjectHandle_t objectID) const
    {
        if (m_bSkinned)
        {
            ControlHelpers::CreateLabelledComboBox(pParent, fX, fY, iTextID, objectID, 0, 0, Command_t());
            return;
        }
        Text(pParent, fX, fY, EXPORT_LABEL_WIDTH, iTextID);
        Combo(pParent, fX + EXPORT_LABEL_WIDTH + EXPORT_MARGIN, fY, 165.0f, objectID);
    }
    CGUIComboBox* Combo(CGUICompositeObject* pParent, float fX, float fY, float fWidth, ObjectHandle_t objectID) const
    {
        if (m_bSkinned)
            return ControlHelpers::CreateComboBox(pParent, fX, fY, fWidth, objectID, true);
        return new CGUIComboBox(pParent, fX, fY, fWidth, EXPORT_ROW_HEIGHT, EXPORT_ROW_HEIGHT, objectID);
    }
    // A frame that grows to hold what is put into it.
    CGUIGroupContainer* Group(CGUICompositeObject* pParent, float fX, float fY, Qo_Int32 iTextID) const
    {
        CGUIGroupContainer* pGroup = ControlHelpers::CreateGroupBox(pParent, fX, fY, 0.0f, 0.0f, iTextID);
        pGroup->SetAutoSize(true);
        return pGroup;
    }
    // Two radio buttons in a group, stacked or side by side.
    void RadioPair(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight, bool bVertical,
                   ObjectHandle_t groupID, const ControlHelpers::RadioEntry_t& first,
                   const ControlHelpers::RadioEntry_t& second) const
    {
        if (m_bSkinned)
        {
            ControlHelpers::CreateRadioGroup(pParent, {first, second}, fX, fY, fWidth, fHeight, bVertical, groupID);
            return;
        }
        auto* pGroup = new CGUIRadioButtonGroup(pParent, fX, fY, fWidth, fHeight, groupID);
        const float fStepX = bVertical ? 0.0f : fWidth / 2.0f;
        const float fStepY = bVertical ? fHeight / 2.0f : 0.0f;
        const float fButtonWidth = bVertical ? fWidth : fWidth / 2.0f;
        const float fButtonHeight = bVertical ? fHeight / 2.0f : fHeight;
        auto* pFirst = new CGUIRadioButton(pGroup, 0.0f, 0.0f, fButtonWidth, fButtonHeight, first.bSelected,
                                           first.objectID);
        pFirst->SetLabel(static_cast<int>(first.iTextID));
        auto* pSecond = new CGUIRadioButton(pGroup, fStepX, fStepY, fButtonWidth, fButtonHeight, second.bSelected,
                                            second.objectID);
        pSecond->SetLabel(static_cast<int>(second.iTextID));
    }

private:
    bool m_bSkinned;
};

// The bottom of a group box and the row 8 below it.
float Below(const CGUIObject* pObject)
{
    return pObject->GetYPos() + pObject->GetHeight() + EXPORT_GROUP_GAP;
}

float RightOf(const CGUIObject* pObject)
{
    return pObject->GetXPos() + pObject->GetWidth() + EXPORT_GROUP_GAP;
}

template <class T>
T& Control(CGUICompositeObject& parent, ObjectHandle_t objectID, const char* pName)
{
    return qev::ExportResourcesCmd::FindControl<T>(parent, objectID, pName);
}

void SetFieldText(CGUICompositeObject& window, ObjectHandle_t objectID, const char* pName, const Qo_String& text)
{
    CGUIBaseInputField& field = Control<CGUIBaseInputField>(window, objectID, pName);
    field.SetText(text);
}

void SetNumber(CGUICompositeObject& window, ObjectHandle_t objectID, const char* pName, Qo_UInt32 uiNumber)
{
    SetFieldText(window, objectID, pName, Qo_String(static_cast<unsigned>(uiNumber)));
}

void SetBox(CGUICompositeObject& window, ObjectHandle_t objectID, const char* pName, bool bSelected)
{
    Control<CGUIBaseCheckBox>(window, objectID, pName).SetSelected(bSelected);
}

Qo_String GraphicsWrapperName(Qo_UInt32 uiWrapper)
{
    static const char* const NAMES[] = {"ZBM", "Pexl", "Q/UOR", "OpenGL", "OpenGL ES"};
    return Qo_String(uiWrapper < sizeof(NAMES) / sizeof(NAMES[0]) ? NAMES[uiWrapper] : "Pexl");
}

Qo_String FontWrapperName(Qo_UInt32 uiWrapper)
{
    return Qo_String(uiWrapper == 1 ? "RuneSet" : "FreeType");
}

Qo_String QualityName(Qo_Int32 iQuality)
{
    if (iQuality == 0)
        return Qo_String("LOW");
    return Qo_String(iQuality == 1 ? "MID" : "HIGH");
}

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
    m_pMainObject = pWindow;
    HelpLinkMap::SetLink(dialogID, Qo_String(EXPORT_HELP_LINK));
    BuildControls(pWindow->GetClientArea());
    BuildFocusOrder();
}

qev::ExportDialog::~ExportDialog() = default;

CGUICompositeObject& qev::ExportDialog::WindowObject() const
{
    return *static_cast<CGUICompositeObject*>(m_pMainObject);
}

void qev::ExportDialog::BuildControls(CGUICompositeObject* pClient)
{
    const ControlBuilder build;
    const float fClientWidth = pClient->GetWidth();

    build.Text(pClient, EXPORT_MARGIN, EXPORT_MARGIN, EXPORT_LABEL_WIDTH, EXPORT_TEXT_PATH, PATH_TEXT_ID);
    build.Input(pClient, EXPORT_FIELD_X, EXPORT_MARGIN, 305.0f, DIRECTORY_FIELD_ID);
    ControlHelpers::CreateButton(pClient, 465.0f, EXPORT_MARGIN, 25.0f, EXPORT_ROW_HEIGHT, EXPORT_TEXT_CHOOSE_DIRECTORY,
                                 CHOOSE_DIRECTORY_BUTTON_ID, Qo_String(),
                                 Command_t(new ShowChooseDirDlgCmd(DIRECTORY_FIELD_ID, Qo_String())));
    build.Text(pClient, EXPORT_MARGIN, 40.0f, EXPORT_LABEL_WIDTH, EXPORT_TEXT_CONFIGURATION);
    build.Combo(pClient, EXPORT_FIELD_X, 40.0f, 130.0f, CONFIGURATION_COMBO_ID)->AddSelectionObserver(this);

    const float fTabsWidth = fClientWidth - 2.0f * EXPORT_MARGIN;
    auto* pFrame = new CGUIGeometryObject(pClient, EXPORT_MARGIN, EXPORT_TABS_Y, fTabsWidth, EXPORT_TABS_HEIGHT,
                                          EXPORT_TABS_FILL_COLOR, CGUIGeometryObject::RECTANGLE, 1.0f, false, 0);
    pFrame->SetBorderColor(EXPORT_TABS_BORDER_COLOR);
    auto* pTabs = new CGUITabContainer(pClient, EXPORT_MARGIN, EXPORT_TABS_Y, fTabsWidth, EXPORT_TABS_HEIGHT, 0);
    pTabs->SetButtonSize(250.0f, 30.0f);
    pTabs->SetMaxButtonSize(300.0f, 50.0f);
    pTabs->SetAutoSizeButtons(true);
    const auto image = [](ImageResource_t id) { return ControlHelpers::RegisteredImage(id); };
    const ImageResource_t images[CGUITabContainer::BUTTON_IMAGE_COUNT] = {
        image(TAB_IMAGE_STANDARD), image(TAB_IMAGE_HIGHLIGHTED), image(TAB_IMAGE_PRESSED),
        image(TAB_IMAGE_FOCUSSED), image(TAB_IMAGE_GRAYED_OUT),  image(TAB_IMAGE_PRESSED),
        image(TAB_IMAGE_PRESSED),  image(TAB_IMAGE_PRESSED),     image(TAB_IMAGE_PRESSED),
        image(TAB_IMAGE_PRESSED)};
    pTabs->SetButtonImages(images);
    const ColorOrProperty_t colors[CGUITabContainer::TEXT_COLOR_COUNT] = {
        {1, TAB_COLOR_STANDARD}, {1, TAB_COLOR_HIGHLIGHTED}, {1, TAB_COLOR_PRESSED}, {1, TAB_COLOR_GRAYED_OUT}};
    pTabs->SetTextColors(colors);
    const struct
    {
        Qo_Int32 iTextID;
        ObjectHandle_t objectID;
    } tabs[] = {{EXPORT_TEXT_RESOURCE_TAB, EXPORT_RESOURCE_TAB_ID},
                {EXPORT_TEXT_TARGET_TAB, EXPORT_TARGET_TAB_ID},
                {EXPORT_TEXT_SCRIPT_TAB, EXPORT_TARGET_TAB_ID}};
    for (int i = 0; i < 3; ++i)
    {
        auto* pPage = new CGUITabItem(0.0f, 0.0f, fTabsWidth, EXPORT_TABS_HEIGHT, tabs[i].iTextID, tabs[i].objectID);
        pTabs->AddTab(pPage);
        m_pTabPages[i] = pPage;
    }
    pTabs->SetActiveTab(0);
    BuildResourceTab(m_pTabPages[0]);
    BuildTargetTab(m_pTabPages[1]);
    BuildScriptTab(m_pTabPages[2]);
    // The tabs only show the configuration: it is edited in the settings.
    for (CGUICompositeObject* pPage : m_pTabPages)
        pPage->SetGrayedOut(true, true);

    build.Text(pClient, EXPORT_MARGIN, 648.0f, EXPORT_LABEL_WIDTH, EXPORT_TEXT_SIMULATOR);
    build.RadioPair(pClient, EXPORT_MARGIN, 670.0f, 560.0f, 44.0f, true, PLAYER_GROUP_ID,
                    {EXPORT_TEXT_DEFAULT_PLAYER, true, DEFAULT_PLAYER_ID},
                    {EXPORT_TEXT_CUSTOM_PLAYER, false, CUSTOM_PLAYER_ID});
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
    if (build.IsSkinned())
        ControlHelpers::SkinScrollView(pAdviceView);
    const CGUIScrollBar* pBar = pAdviceView->GetVerticalScrollBar();
    const float fAdviceWidth = pAdviceView->GetWidth() - (pBar != nullptr ? pBar->GetWidth() : 0.0f);
    CGUIBaseTextField* pAdvice =
        ControlHelpers::CreateTextField(pAdviceView->GetScrolledContainer(), 0.0f, 0.0f, fAdviceWidth,
                                        EXPORT_ROW_HEIGHT, EXPORT_TEXT_ADVICE, true);
    pAdvice->SetObjectID(ADVICE_TEXT_ID);

    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID,
                                        Command_t(new ExportResourcesCmd(GetDialogID())),
                                        Command_t(new HideModalDialogCmd(GetDialogID())), EXPORT_TEXT_OK,
                                        EXPORT_TEXT_CANCEL);
}

void qev::ExportDialog::BuildResourceTab(CGUICompositeObject* pPage)
{
    const ControlBuilder build;
    build.Text(pPage, EXPORT_MARGIN, 10.0f, EXPORT_LABEL_WIDTH, EXPORT_TEXT_SCREEN_SIZE);
    build.Number(pPage, EXPORT_FIELD_X, 10.0f, 60.0f, FIELD_WIDTH, "");
    build.Literal(pPage, 220.0f, 10.0f, 10.0f, "x");
    build.Number(pPage, 240.0f, 10.0f, 60.0f, FIELD_HEIGHT, "");
    build.Text(pPage, 310.0f, 10.0f, 60.0f, EXPORT_TEXT_PIXELS);
    build.Check(pPage, EXPORT_MARGIN, 40.0f, 200.0f, EXPORT_TEXT_BACKGROUND, FIELD_BACKGROUND_ENABLED);
    build.Input(pPage, 220.0f, 40.0f, 95.0f, FIELD_BACKGROUND_COLOR, Qo_String("0xFF000000"));

    const struct
    {
        float fX;
        float fY;
        Qo_Int32 iTextID;
        ObjectHandle_t objectID;
    } sets[] = {{EXPORT_MARGIN, 70.0f, 390, 435},  {325.0f, 70.0f, 391, 437},  {EXPORT_MARGIN, 100.0f, 393, 441},
                {325.0f, 100.0f, 392, 439},        {EXPORT_MARGIN, 130.0f, 394, 443}, {325.0f, 130.0f, 395, 445},
                {EXPORT_MARGIN, 160.0f, 389, 447}};
    for (const auto& set : sets)
        build.LabelledCombo(pPage, set.fX, set.fY, set.iTextID, set.objectID);

    build.Text(pPage, EXPORT_MARGIN, 190.0f, EXPORT_LABEL_WIDTH, EXPORT_TEXT_PREFIX, FIELD_PREFIX_LABEL);
    ToolTip::RegisterToolTip(FIELD_PREFIX_LABEL, EXPORT_TEXT_PREFIX_TIP);
    build.Input(pPage, EXPORT_FIELD_X, 190.0f, 270.0f, FIELD_PREFIX);

    CGUIGroupContainer* pStandard = build.Group(pPage, EXPORT_GROUP_X, 220.0f, EXPORT_TEXT_STANDARD_RESOURCES);
    const struct
    {
        float fX;
        float fY;
        Qo_Int32 iTextID;
        ObjectHandle_t objectID;
    } standards[] = {{EXPORT_FIELD_X, 20.0f, 14, FIELD_VELTRA_IMAGES},
                     {430.0f, 20.0f, 15, FIELD_VELTRA_FONTS},
                     {EXPORT_FIELD_X, 50.0f, 16, FIELD_VELTRA_SOUNDS},
                     {430.0f, 50.0f, 17, FIELD_VELTRA_GENERAL_RESOURCES}};
    for (const auto& field : standards)
    {
        build.Text(pStandard, field.fX - EXPORT_MARGIN - EXPORT_LABEL_WIDTH, field.fY, EXPORT_LABEL_WIDTH,
                   field.iTextID);
        build.Input(pStandard, field.fX, field.fY, 130.0f, field.objectID);
    }

    float fY = Below(pStandard);
    build.Check(pPage, EXPORT_MARGIN, fY, 200.0f, 383, FIELD_EXPORT_FILE);
    ToolTip::RegisterToolTip(FIELD_EXPORT_FILE, 382);
    build.Text(pPage, 220.0f, fY, 340.0f, 384, FIELD_FILE_TEXT);
    fY += EXPORT_ROW_PITCH;
    build.Check(pPage, EXPORT_MARGIN, fY, 200.0f, 380, FIELD_EXPORT_HEADER);
    ToolTip::RegisterToolTip(FIELD_EXPORT_HEADER, 379);
    build.Text(pPage, 220.0f, fY, 340.0f, 381, FIELD_HEADER_TEXT);
    fY += EXPORT_ROW_PITCH;
    build.Text(pPage, EXPORT_MARGIN, fY, EXPORT_LABEL_WIDTH, 387, FIELD_SEGMENT_LABEL);
    ToolTip::RegisterToolTip(FIELD_SEGMENT_LABEL, 388);
    build.Input(pPage, EXPORT_FIELD_X, fY, 95.0f, FIELD_SEGMENT_SIZE);
    fY += EXPORT_ROW_PITCH;

    CGUIGroupContainer* pStream = build.Group(pPage, EXPORT_GROUP_X, fY, EXPORT_TEXT_STREAM_FORMAT);
    build.RadioPair(pStream, EXPORT_MARGIN, EXPORT_GROUP_FIRST_ROW, 200.0f, EXPORT_ROW_HEIGHT, false,
                    FIELD_STREAM_GROUP, {EXPORT_TEXT_XML, true, FIELD_STREAM_XML},
                    {EXPORT_TEXT_BINARY, false, FIELD_STREAM_BINARY});
    build.Input(pStream, 220.0f, EXPORT_GROUP_FIRST_ROW, 130.0f, FIELD_ENDIANESS);
    build.Input(pStream, 360.0f, EXPORT_GROUP_FIRST_ROW, 130.0f, FIELD_ALIGNMENT);
}

void qev::ExportDialog::BuildTargetTab(CGUICompositeObject* pPage)
{
    const ControlBuilder build;
    const auto row = [](int iRow) { return EXPORT_GROUP_FIRST_ROW + EXPORT_ROW_PITCH * static_cast<float>(iRow); };
    const auto labelled = [&build](CGUICompositeObject* pGroup, float fY, Qo_Int32 iTextID) {
        build.Text(pGroup, EXPORT_MARGIN, fY, EXPORT_LABEL_WIDTH, iTextID);
    };

    CGUIGroupContainer* pMemory = build.Group(pPage, EXPORT_MARGIN, EXPORT_MARGIN, 329);
    labelled(pMemory, row(0), 330);
    build.Number(pMemory, EXPORT_FIELD_X, row(0), 165.0f, FIELD_ROM, "ROM");
    labelled(pMemory, row(1), 331);
    build.Number(pMemory, EXPORT_FIELD_X, row(1), 165.0f, FIELD_RAM, "RAM");

    CGUIGroupContainer* pProfiling = build.Group(pPage, EXPORT_MARGIN, Below(pMemory), 332);
    build.Check(pProfiling, EXPORT_MARGIN, row(0), 200.0f, 333, FIELD_PROFILING);
    labelled(pProfiling, row(1), 335);
    build.Number(pProfiling, EXPORT_FIELD_X, row(1), 165.0f, FIELD_MEMORY_WARNING, "warning");
    labelled(pProfiling, row(2), 336);
    build.Number(pProfiling, EXPORT_FIELD_X, row(2), 165.0f, FIELD_MEMORY_ALERT, "alert");
    labelled(pProfiling, row(3), 337);
    build.Input(pProfiling, EXPORT_FIELD_X, row(3), 165.0f, FIELD_PROFILING_FONT);

    CGUIGroupContainer* pBackEnds = build.Group(pPage, RightOf(pMemory), pMemory->GetYPos(), 338);
    labelled(pBackEnds, row(0), 339);
    build.Input(pBackEnds, EXPORT_FIELD_X, row(0), 165.0f, FIELD_GRAPHICS_WRAPPER);
    labelled(pBackEnds, row(1), 340);
    build.Input(pBackEnds, EXPORT_FIELD_X, row(1), 165.0f, FIELD_FONT_WRAPPER);

    CGUIGroupContainer* pCache = build.Group(pPage, RightOf(pProfiling), pProfiling->GetYPos(), 341);
    labelled(pCache, row(0), 342);
    build.Number(pCache, EXPORT_FIELD_X, row(0), 130.0f, FIELD_CACHE_SIZE, "cache size");
    labelled(pCache, row(1), 343);
    build.Number(pCache, EXPORT_FIELD_X, row(1), 130.0f, FIELD_MAX_FACES, "max faces");

    CGUIGroupContainer* pFormats = build.Group(pPage, EXPORT_MARGIN, Below(pProfiling), 344);
    build.Text(pFormats, EXPORT_MARGIN, row(0), 80.0f, 345);
    build.Input(pFormats, 100.0f, row(0), 130.0f, FIELD_IMAGE_FORMAT);
    build.Text(pFormats, 240.0f, row(0), 80.0f, 346);
    build.Input(pFormats, 330.0f, row(0), 130.0f, FIELD_QUALITY);
    build.Check(pFormats, 470.0f, row(0), 200.0f, 349, FIELD_PREFER_ROM);
    build.Text(pFormats, EXPORT_MARGIN, row(1), 80.0f, 346);
    build.Input(pFormats, 100.0f, row(1), 130.0f, FIELD_FONT_FORMAT);
    build.Check(pFormats, 240.0f, row(1), 200.0f, 347, FIELD_ALL_GLYPHS);

    const float fTableY = Below(pFormats);
    new CGUIGeometryObject(pPage, EXPORT_MARGIN, fTableY, EXPORT_LAYER_WIDTH, EXPORT_LAYER_HEIGHT,
                           EXPORT_LAYER_FILL_COLOR, CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    m_pLayerTable =
        new LayerConfigView(pPage, EXPORT_MARGIN, fTableY, EXPORT_LAYER_WIDTH, EXPORT_LAYER_HEIGHT, LAYER_TABLE_ID);
    if (build.IsSkinned())
        ControlHelpers::SkinScrollView(m_pLayerTable);
    m_pLayerTable->SetHeaderFont(EXPORT_TABLE_FONT);
    auto* pModel = new CGUITableModel();
    for (Qo_Int32 iTextID = 354; iTextID <= 359; ++iTextID)
        pModel->AddColumn(CGUITableModel::TextID_t(iTextID));
    m_pLayerTable->SetLayerModel(pModel);
    CGUIProperties* pProperties = Properties();
    const auto color = [pProperties](int id) {
        return static_cast<Qo_UInt32>(pProperties != nullptr ? pProperties->GetGlobalPropertyInt(id) : 0);
    };
    // The ID and the buffer count take half the room of the other columns.
    const float fTenth = EXPORT_LAYER_WIDTH / 10.0f;
    const float widths[] = {fTenth, 2.0f * fTenth, 2.0f * fTenth, 2.0f * fTenth, 2.0f * fTenth, fTenth};
    for (Qo_UInt32 column = 0; column < 6; ++column)
    {
        m_pLayerTable->AddColumn(column, widths[column], widths[column], CGUITableView::TRIGGER_CLICK, 0);
        m_pLayerTable->AddAutoResizeColumn(column);
        auto* pCells = new CGUIViewItemGeneratorText();
        pCells->SetBackgroundColor(0);
        pCells->SetFont(EXPORT_TABLE_FONT);
        pCells->SetTextColors(color(TABLE_COLOR_STANDARD), color(TABLE_COLOR_STANDARD), color(TABLE_COLOR_GRAYED_OUT),
                              color(TABLE_COLOR_PRESSED));
        pCells->SetSelectedStyle(0, color(TABLE_COLOR_SELECTED), EXPORT_TABLE_FONT);
        m_pLayerTable->SetColumnViewItemGenerator(column, pCells);
    }
}

void qev::ExportDialog::BuildScriptTab(CGUICompositeObject* pPage)
{
    const ControlBuilder build;
    const struct
    {
        float fY;
        Qo_Int32 iTextID;
        ObjectHandle_t boxID;
        ObjectHandle_t fieldID;
    } scripts[] = {{10.0f, 422, FIELD_PRE_SCRIPT_ENABLED, FIELD_PRE_SCRIPT},
                   {40.0f, 423, FIELD_POST_SCRIPT_ENABLED, FIELD_POST_SCRIPT},
                   {70.0f, 424, FIELD_FLASH_SCRIPT_ENABLED, FIELD_FLASH_SCRIPT}};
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
    for (const ObjectHandle_t id :
         {DIRECTORY_FIELD_ID, CHOOSE_DIRECTORY_BUTTON_ID, CONFIGURATION_COMBO_ID, ObjectHandle_t(FIELD_WIDTH),
          ObjectHandle_t(FIELD_HEIGHT), ObjectHandle_t(435), ObjectHandle_t(437), ObjectHandle_t(441),
          ObjectHandle_t(439), ObjectHandle_t(443), ObjectHandle_t(445), ObjectHandle_t(447),
          ObjectHandle_t(FIELD_PREFIX), ObjectHandle_t(FIELD_BACKGROUND_ENABLED),
          ObjectHandle_t(FIELD_BACKGROUND_COLOR), ObjectHandle_t(FIELD_VELTRA_IMAGES),
          ObjectHandle_t(FIELD_VELTRA_FONTS), ObjectHandle_t(FIELD_VELTRA_SOUNDS),
          ObjectHandle_t(FIELD_VELTRA_GENERAL_RESOURCES), ObjectHandle_t(FIELD_EXPORT_HEADER),
          ObjectHandle_t(FIELD_EXPORT_FILE), ObjectHandle_t(FIELD_SEGMENT_SIZE), OVERWRITE_PLAYER_ID, COPY_PLAYER_ID,
          DEFAULT_PLAYER_ID, CUSTOM_PLAYER_ID, STATISTICS_ID, REPLACE_DUPLICATES_ID,
          ObjectHandle_t(FIELD_PRE_SCRIPT_ENABLED), ObjectHandle_t(FIELD_PRE_SCRIPT),
          ObjectHandle_t(FIELD_POST_SCRIPT_ENABLED), ObjectHandle_t(FIELD_POST_SCRIPT),
          ObjectHandle_t(FIELD_FLASH_SCRIPT_ENABLED), ObjectHandle_t(FIELD_FLASH_SCRIPT), OK_BUTTON_ID,
          CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pKeys->SetAssociatedObject(m_pMainObject);
}

void qev::ExportDialog::ShowAdvice(CGUIBaseTextField& advice, CGUIScrollView& view, CGUIObject& window)
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (pWorkspace != nullptr && pWorkspace->GetStateManager()->GetIDsChanged())
    {
        advice.SetLabel(EXPORT_TEXT_ADVICE);
        if (CGUIText* pText = advice.GetLabel())
            advice.SetHeight(pText->GetTextHeightForWidth(0.0f));
        view.AdjustScrollBars();
        view.SetInvisible(false);
        window.SetHeight(view.GetYPos() + view.GetHeight() + EXPORT_BOTTOM_SPACE);
    }
    else
    {
        view.SetInvisible(true);
        window.SetHeight(view.GetYPos() + EXPORT_BOTTOM_SPACE);
    }
}

void qev::ExportDialog::FillExportForm(ObjectHandle_t dialogID)
{
    CGUICompositeObject& application = ExportResourcesCmd::Application();
    Control<CGUIBaseTextField>(application, PATH_TEXT_ID, "path text").SetLabel(EXPORT_TEXT_PATH);
    CGUIBaseButton& ok = Control<CGUIBaseButton>(application, OK_BUTTON_ID, "ok button");
    ok.SetLabel(EXPORT_TEXT_OK);
    ok.SetCommand(Command_t(new ExportResourcesCmd(DIALOG_ID)));
    CGUIBaseButton& cancel = Control<CGUIBaseButton>(application, CANCEL_BUTTON_ID, "cancel button");
    cancel.SetLabel(EXPORT_TEXT_CANCEL);
    cancel.SetCommand(Command_t(new HideModalDialogCmd(DIALOG_ID)));
    Control<qev::Window>(application, dialogID, "export window").SetTitle(MessageBoxCmd::Text(EXPORT_TEXT_TITLE));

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
    for (const auto& box : boxes)
        Control<CGUIBaseCheckBox>(application, box.objectID, box.pName).SetSelected(box.bSelected);
}

void qev::ExportDialog::OnShow()
{
    CGUICompositeObject& window = WindowObject();
    CGUIBaseTextField& advice = Control<CGUIBaseTextField>(window, ADVICE_TEXT_ID, "advice text");
    CGUIScrollView& view = Control<CGUIScrollView>(window, ADVICE_VIEW_ID, "advice scrollview");
    CGUIObject& frame = Control<CGUIObject>(ExportResourcesCmd::Application(), GetDialogID(), "Export window");
    ShowAdvice(advice, view, frame);

    CGUIObject* pCancel = nullptr;
    try
    {
        pCancel = &Control<CGUIObject>(window, CANCEL_BUTTON_ID, "cancel button");
        FillExportForm(GetDialogID());
        const WorkspaceSettings& settings = Settings();
        ControlHelpers::FillComboBoxByID(&window, CONFIGURATION_COMBO_ID, settings.GetExportConfigurationNames(),
                                         settings.GetActiveExportConfigurationName());
        FillPlayerChoice();
    }
    catch (const CGUIException&)
    {
        LogError("ExportDialog::OnShow: Failed while filling the export dialog.\n");
    }
    if (pCancel != nullptr)
        pCancel->RequestFocus();
}

void qev::ExportDialog::FillPlayerChoice()
{
    CGUICompositeObject& window = WindowObject();
    const Qo_String player = Settings().GetCustomizedSimulator();
    auto& custom = Control<CGUIBaseRadioButton>(window, CUSTOM_PLAYER_ID, "RB custom simulator");
    custom.SetLabel(player.IsEmpty() ? Qo_String(EXPORT_NO_PLAYER) : player);
    auto& group = Control<CGUIObject>(window, PLAYER_GROUP_ID, "simulator group");
    const bool bUsable = !player.IsEmpty() && FileSysWrap()->IsFile(player);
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
    if (pSender == nullptr || pSender->GetObjectID() != CONFIGURATION_COMBO_ID || m_pMainObject == nullptr)
        return;
    // The combo box tells of a selection before its own selection text
    // follows: the chosen entry is read from its list.
    auto* pCombo = dynamic_cast<CGUIComboBox*>(WindowObject().GetObjectByID(CONFIGURATION_COMBO_ID, false));
    if (pCombo != pSender)
        return;
    const Qo_String name = pCombo->GetSelectedItemString();
    if (name.IsEmpty())
        return;
    Settings().SetActiveExportConfigurationName(name);
    FillTabs();
    WindowObject().InvalidateArea();
}

void qev::ExportDialog::FillTabs()
{
    CGUICompositeObject& window = WindowObject();
    const ExportConfiguration& config = Settings().GetActiveExportConfiguration();
    SetNumber(window, FIELD_WIDTH, "width input field", static_cast<Qo_UInt32>(config.GetScreenWidth()));
    SetNumber(window, FIELD_HEIGHT, "height input field", static_cast<Qo_UInt32>(config.GetScreenHeight()));
    for (const int kind : {EXPORT_SET_IMAGES, EXPORT_SET_FONTS, EXPORT_SET_SOUNDS, EXPORT_SET_GENERAL_RESOURCES,
                           EXPORT_SET_LANGUAGES, EXPORT_SET_PROPERTIES, EXPORT_SET_DIALOGS})
        config.FillSetComboBox(&window, kind);
    SetFieldText(window, FIELD_PREFIX, "Resource path prefix input field", config.GetResourcePathPrefix());
    SetFieldText(window, FIELD_BACKGROUND_COLOR, "Export BG color input field", config.GetBackgroundColor());
    SetBox(window, FIELD_BACKGROUND_ENABLED, "Export BG color checkbox", config.GetBackgroundEnabled());
    SetFieldText(window, FIELD_VELTRA_IMAGES, "Export Veltra Images combo-box", config.GetExportVeltraImagesText());
    SetFieldText(window, FIELD_VELTRA_FONTS, "Export Veltra Fonts combo-box", config.GetExportVeltraFontsText());
    SetFieldText(window, FIELD_VELTRA_SOUNDS, "Export Veltra Sounds combo-box", config.GetExportVeltraSoundsText());
    SetFieldText(window, FIELD_VELTRA_GENERAL_RESOURCES, "Export Veltra Generel Resources combo-box",
                 config.GetExportVeltraGeneralResourcesText());
    SetBox(window, FIELD_EXPORT_HEADER, "Create resource file header check box", config.GetExportHeader());
    SetBox(window, FIELD_EXPORT_FILE, "Create resource file check box", config.GetExportFile());
    SetNumber(window, FIELD_SEGMENT_SIZE, "segment size input field", config.GetSegmentSize());
    // Another mode selects neither button: they stay as they were.
    if (config.GetStreamingMode() == 0)
        Control<CGUIBaseRadioButton>(window, FIELD_STREAM_XML, "RB export XML").SelectInGroup();
    else if (config.GetStreamingMode() == 1)
        Control<CGUIBaseRadioButton>(window, FIELD_STREAM_BINARY, "RB export binary").SelectInGroup();
    SetFieldText(window, FIELD_ENDIANESS, "endianess combo-box", config.GetFileEndianessText());
    SetFieldText(window, FIELD_ALIGNMENT, "alignment combo-box", config.GetFileAlignmentText());
    SetNumber(window, FIELD_ROM, "rom", config.GetROM());
    SetNumber(window, FIELD_RAM, "ram", config.GetRAM());
    SetBox(window, FIELD_PROFILING, "profiling checkbox", config.GetProfilingActive());
    SetNumber(window, FIELD_MEMORY_WARNING, "memory warning", config.GetMemoryUsageWarning());
    SetNumber(window, FIELD_MEMORY_ALERT, "memory alert", config.GetMemoryUsageAlert());
    SetFieldText(window, FIELD_PROFILING_FONT, "profiling font combo box",
                 Workspace::GetOpenWorkspace()->GetFontIDM()->GetIDName(config.GetProfilingFont()));
    SetFieldText(window, FIELD_GRAPHICS_WRAPPER, "graphics wrapper combo box", GraphicsWrapperName(config.GetGfxWrap()));
    SetFieldText(window, FIELD_FONT_WRAPPER, "font wrapper combo box", FontWrapperName(config.GetFntWrap()));
    SetNumber(window, FIELD_CACHE_SIZE, "cache size", config.GetFTCacheSize());
    SetNumber(window, FIELD_MAX_FACES, "max faces", config.GetFTMaxFaces());
    SetFieldText(window, FIELD_IMAGE_FORMAT, "image-format combo-box", config.GetDefaultImageExportFormatName());
    SetFieldText(window, FIELD_FONT_FORMAT, "font-format combo-box", config.GetDefaultFontExportFormatName());
    SetBox(window, FIELD_ALL_GLYPHS, "export all glyphs checkbox", config.GetExportAllGlyphs());
    SetFieldText(window, FIELD_QUALITY, "quality combo-box", QualityName(config.GetExportQuality()));
    SetBox(window, FIELD_PREFER_ROM, "prefer ROM checkbox", config.GetPreferROM());
    FillLayerTable();
    SetBox(window, FIELD_PRE_SCRIPT_ENABLED, "pre-processing checkbox", config.GetPreProcessingEnabled());
    SetBox(window, FIELD_POST_SCRIPT_ENABLED, "post-processing checkbox", config.GetPostProcessingEnabled());
    SetBox(window, FIELD_FLASH_SCRIPT_ENABLED, "flashing checkbox", config.GetFlashingScriptEnabled());
    SetFieldText(window, FIELD_PRE_SCRIPT, "pre-processing script", config.GetPreProcessingScriptPath());
    SetFieldText(window, FIELD_POST_SCRIPT, "post-processing script", config.GetPostProcessingScriptPath());
    SetFieldText(window, FIELD_FLASH_SCRIPT, "flashing script", config.GetFlashingScriptPath());
    // The refilled combo boxes and table rows are new controls: they take
    // the tabs' read-only look too.
    for (CGUICompositeObject* pPage : m_pTabPages)
        pPage->SetGrayedOut(true, true);
}

void qev::ExportDialog::FillLayerTable()
{
    CGUICompositeObject& window = WindowObject();
    auto& table = Control<LayerConfigView>(window, LAYER_TABLE_ID, "layer table");
    if (CGUITableModel* pModel = table.GetModel())
        pModel->RemoveAllRows();
    const ExportConfiguration& config = Settings().GetActiveExportConfiguration();
    for (unsigned i = 0; i < config.GetLayerCount(); ++i)
        table.AddLayerConfig(config.GetLayer(i));
}
