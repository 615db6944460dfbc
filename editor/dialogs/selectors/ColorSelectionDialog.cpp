/*
 * Lets the user pick a 32-bit colour by palette square, recent square, slider or hexadecimal text,
 * and previews each change through a command. m_uiCurrentColor is the single source: the inputs
 * end in SetCurrentColor, which stores the colour, and UpdateControls then writes it back to the
 * controls and runs the preview. SetParameter names the target and saves its old text in
 * m_RestoreText for Cancel. The constructor makes the bare window; the controls come with the
 * first OnShow, so UpdateControls and RebuildRecentColors test for null first.
 */
#include "ColorSelectionDialog.h"

#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CDataPoolConnector.h"
#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUIInputField.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUISlider.h"
#include "CGUIValue.h"
#include "ColorQuickSelectionBHVR.h"
#include "ColorSelectionCmd.h"
#include "ColorSetRecentColorBHVR.h"
#include "CommonHelpers.h"
#include "ControlHelpers.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "MyGUI.h"
#include "MyGUIResources.h"
#include "PropertyIDManager.h"
#include "QEVController.h"
#include "TabFocusingBHVR.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <cmath>
#include <cstdio>

namespace
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

constexpr Qo_UInt32 START_COLOR = 0xFF000000u;
constexpr Qo_UInt32 SQUARE_BORDER_COLOR = 0xFF000000u;
// A title bar without close button.
constexpr Qo_UInt32 WINDOW_FLAGS = 0x201u;
constexpr Qo_Int32 TITLE_TEXT_ID = 891;
const char* const HELP_LINK = "qev-manual/windows/attribute#colors";

// Texts of the window.
constexpr Qo_Int32 CURRENT_COLOR_TEXT_ID = 892;
constexpr Qo_Int32 ADD_RECENT_TEXT_ID = 893;
constexpr Qo_Int32 RECENT_COLORS_TEXT_ID = 894;
constexpr Qo_Int32 PALETTE_TEXT_ID = 895;
// Alpha, red, green, blue follow it.
constexpr Qo_Int32 FIRST_CHANNEL_TEXT_ID = 896;
constexpr Qo_Int32 VALUE_TEXT_ID = 900;
constexpr Qo_Int32 OK_TEXT_ID = 6;
constexpr Qo_Int32 CANCEL_TEXT_ID = 3;

// Layout.
constexpr float CURRENT_AREA_HEIGHT = 100.0f;
constexpr float PREVIEW_X = 18.0f;
constexpr float PREVIEW_Y = 22.0f;
constexpr float PREVIEW_SIZE = 64.0f;
constexpr float CAPTION_Y = 6.0f;
constexpr float CAPTION_WIDTH = 100.0f;
constexpr float CAPTION_HEIGHT = 16.0f;
constexpr float ADD_BUTTON_WIDTH = 95.0f;
constexpr float ADD_BUTTON_HEIGHT = 22.0f;
constexpr float ADD_BUTTON_SHIFT = 50.0f;
// The button's bottom is the area's.
constexpr float ADD_BUTTON_Y = CURRENT_AREA_HEIGHT - ADD_BUTTON_HEIGHT;
// The recent colours begin right of the current colour's caption.
constexpr float RECENT_X = PREVIEW_X + CAPTION_WIDTH + 10.0f;
constexpr float RECENT_Y = 22.0f;
constexpr float RECENT_WIDTH = 400.0f;
constexpr float RECENT_HEIGHT = 55.0f;
// Sixteen squares end at 15 * 25 + 24 = 399, just inside RECENT_WIDTH; two rows end at 25 + 24 =
// 49, inside RECENT_HEIGHT.
constexpr int RECENT_PER_ROW = 16;
constexpr float RECENT_PITCH = 25.0f;
constexpr float RECENT_SIZE = 24.0f;
constexpr float PALETTE_AREA_WIDTH = 500.0f;
constexpr float PALETTE_AREA_Y = 110.0f;
constexpr float PALETTE_AREA_HEIGHT = 265.0f;
constexpr float PALETTE_TOP = 20.0f;
constexpr float PALETTE_SQUARE = 24.0f;
// The right edge of the value fields, 310 + 60; the hexadecimal field ends there too, at 50 + 320.
constexpr float CHANNEL_AREA_CENTRED_WIDTH = 370.0f;
constexpr float CHANNEL_AREA_Y = 380.0f;
// As wide as the rows it holds, which it is centred by.
constexpr float CHANNEL_AREA_WIDTH = CHANNEL_AREA_CENTRED_WIDTH;
constexpr float CHANNEL_AREA_HEIGHT = 150.0f;
constexpr float CHANNEL_ROW_PITCH = 30.0f;
constexpr float CHANNEL_LABEL_WIDTH = 40.0f;
constexpr float CHANNEL_ROW_HEIGHT = 20.0f;
constexpr float SLIDER_X = 50.0f;
constexpr float SLIDER_WIDTH = 255.0f;
constexpr Qo_Int32 CHANNEL_MAXIMUM = 255;
constexpr float VALUE_FIELD_X = 310.0f;
constexpr float VALUE_FIELD_WIDTH = 60.0f;
constexpr float HEX_ROW_Y = 120.0f;
constexpr float HEX_FIELD_WIDTH = 320.0f;
// A full hexadecimal colour: "0x" and eight digits.
constexpr unsigned HEX_TEXT_LENGTH = 10;
// Bit position of each channel's byte: alpha, red, green, blue.
constexpr int CHANNEL_SHIFTS[4] = {24, 16, 8, 0};

CGUIGeometryObject* NewSquare(CGUICompositeObject* pParent, float fX, float fY, float fSize, Qo_UInt32 uiColor,
                              ObjectHandle_t objectID)
{
    auto* pSquare = new CGUIGeometryObject(pParent, fX, fY, fSize, fSize, uiColor, CGUIGeometryObject::RECTANGLE,
                                           1.0f, true, objectID);
    pSquare->SetBorderColor(SQUARE_BORDER_COLOR);
    return pSquare;
}

// The transparency checkerboard behind a colour square; empty while the
// editor's resources have not registered it.
void NewCheckerboard(CGUICompositeObject* pParent, float fX, float fY, float fSize)
{
    // Has to be created before the square that covers it, as both callers do, so that a
    // translucent colour shows the pattern through it.
    const ImageResource_t image = ControlHelpers::RegisteredImage(MyGUIResources::IMAGE_BACKGROUND_ALPHA);
    new CGUIImage(pParent, fX, fY, fSize, fSize, image, true, 0);
}

qev::MyGUI* Editor()
{
    return dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
}

qev::WorkspaceSettings* Settings()
{
    qev::MyGUI* pGui = Editor();
    qev::Workspace* pWorkspace = pGui != nullptr ? pGui->FindWorkspace() : nullptr;
    return pWorkspace != nullptr ? pWorkspace->GetSettings() : nullptr;
}

Qo_UInt32 ChannelOf(Qo_UInt32 uiColor, int iChannel)
{
    // For 0x80FF4020 channel 0 gives 0x80 (shift 24) and channel 2 gives 0x40 (shift 8); the mask
    // drops the higher bytes.
    return (uiColor >> CHANNEL_SHIFTS[iChannel]) & 0xFFu;
}
} // namespace

qev::ColorSelectionDialog::ColorSelectionDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
      m_PaletteColorIDs{},
      m_PaletteColors{},
      m_Attribute{0, 0, Qo_String(), DialogValue_t::UNUSED_ATTRIBUTE_TYPE},
      m_SourceObjectID(0),
      m_uiCurrentColor(START_COLOR),
      m_pRecentArea(nullptr),
      m_pPreview(nullptr),
      m_pSliders{},
      m_pValueFields{},
      m_pHexField(nullptr)
{
    CGUIResourceManager* pResources = Registry()->GetResourceManager();
    // Palette entry i has colour resource ID i + 1. The values are read once here and
    // BuildControls draws from this copy, so a later change of the resources does not reach the
    // squares.
    for (int i = 0; i < PALETTE_SIZE; ++i)
    {
        m_PaletteColorIDs[i] = i + 1;
        m_PaletteColors[i] = pResources->GetColorValue(m_PaletteColorIDs[i]);
    }
    m_pMainObject =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT_ID, dialogID, WINDOW_FLAGS);
    HelpLinkMap::SetLink(dialogID, Qo_String(HELP_LINK));
    // The focus behaviour is set up with IDs alone, because the controls themselves are not built
    // until the first OnShow. The four sliders have consecutive IDs from FIRST_SLIDER_ID.
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, OK_BUTTON_ID);
    for (ObjectHandle_t id : {ADD_RECENT_BUTTON_ID, FIRST_SLIDER_ID, FIRST_SLIDER_ID + 1, FIRST_SLIDER_ID + 2,
                              FIRST_SLIDER_ID + 3, HEX_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pKeys->SetAssociatedObject(m_pMainObject);
}

qev::ColorSelectionDialog::~ColorSelectionDialog() = default;

// Must run once per dialog, as a second run would add a second set of controls. m_pMainObject has
// to be the Window made by the constructor, since the cast is unchecked.
void qev::ColorSelectionDialog::BuildControls()
{
    CGUICompositeObject* pClient = static_cast<Window*>(m_pMainObject)->GetClientArea();
    const float fClientWidth = pClient->GetWidth();

    auto* pCurrent = new CGUICompositeObject(pClient, 0.0f, 0.0f, fClientWidth, CURRENT_AREA_HEIGHT, 0);
    NewCheckerboard(pCurrent, PREVIEW_X, PREVIEW_Y, PREVIEW_SIZE);
    m_pPreview = NewSquare(pCurrent, PREVIEW_X, PREVIEW_Y, PREVIEW_SIZE, m_uiCurrentColor, PREVIEW_ID);
    ControlHelpers::CreateTextField(pCurrent, PREVIEW_X, CAPTION_Y, CAPTION_WIDTH, CAPTION_HEIGHT,
                                    CURRENT_COLOR_TEXT_ID, false);
    // Set off from the centre and rounded down to a whole pixel: a width of 600 gives (600 - 95) /
    // 2 + 50 = 302.5, so 302.
    CGUIButton* pAdd = ControlHelpers::CreateButton(
        pCurrent, std::floor((pCurrent->GetWidth() - ADD_BUTTON_WIDTH) / 2.0f + ADD_BUTTON_SHIFT), ADD_BUTTON_Y,
        ADD_BUTTON_WIDTH, ADD_BUTTON_HEIGHT, ADD_RECENT_TEXT_ID, ADD_RECENT_BUTTON_ID, Qo_String(), Command_t());
    new ColorSetRecentColorBHVR(pAdd, m_pPreview, *this);
    // Child of the client area rather than of pCurrent; both have the same origin, so the caption
    // still lines up with the recent area.
    ControlHelpers::CreateTextField(pClient, RECENT_X, CAPTION_Y, CAPTION_WIDTH, CAPTION_HEIGHT,
                                    RECENT_COLORS_TEXT_ID, false);
    m_pRecentArea = new CGUICompositeObject(pCurrent, RECENT_X, RECENT_Y, RECENT_WIDTH, RECENT_HEIGHT, 0);

    auto* pPalette = new CGUICompositeObject(pClient, (fClientWidth - PALETTE_AREA_WIDTH) / 2.0f, PALETTE_AREA_Y,
                                             PALETTE_AREA_WIDTH, PALETTE_AREA_HEIGHT, 0);
    ControlHelpers::CreateTextField(pPalette, 0.0f, 0.0f, CAPTION_WIDTH, CAPTION_HEIGHT, PALETTE_TEXT_ID, false);
    // Column by column: column 0 holds the first PALETTE_ROWS entries, and row 2 of column 1 shows
    // entry PALETTE_ROWS + 2. PALETTE_ROWS * PALETTE_COLUMNS must not exceed PALETTE_SIZE, or the
    // index leaves the array.
    for (int iColumn = 0; iColumn < PALETTE_COLUMNS; ++iColumn)
        for (int iRow = 0; iRow < PALETTE_ROWS; ++iRow)
        {
            const Qo_UInt32 uiColor = m_PaletteColors[iRow + PALETTE_ROWS * iColumn];
            CGUIGeometryObject* pSquare =
                NewSquare(pPalette, PALETTE_SQUARE * static_cast<float>(iColumn),
                          PALETTE_TOP + PALETTE_SQUARE * static_cast<float>(iRow), PALETTE_SQUARE, uiColor, 0);
            new ColorQuickSelectionBHVR(pSquare, *this, uiColor);
        }

    auto* pChannels = new CGUICompositeObject(pClient, std::floor((fClientWidth - CHANNEL_AREA_CENTRED_WIDTH) / 2.0f),
                                              CHANNEL_AREA_Y, CHANNEL_AREA_WIDTH, CHANNEL_AREA_HEIGHT, 0);
    // k means the same channel throughout: the index into CHANNEL_SHIFTS, the offset of the label
    // text and that of the slider ID. Red is k = 1, with text 897 and shift 16. Reordering one of
    // them without the others would mix up the channels.
    for (int k = 0; k < 4; ++k)
    {
        const float fY = CHANNEL_ROW_PITCH * static_cast<float>(k);
        ControlHelpers::CreateTextField(pChannels, 0.0f, fY, CHANNEL_LABEL_WIDTH, CHANNEL_ROW_HEIGHT,
                                        FIRST_CHANNEL_TEXT_ID + k, false);
        m_pSliders[k] = ControlHelpers::CreateSlider(pChannels, SLIDER_X, fY, SLIDER_WIDTH, CHANNEL_ROW_HEIGHT,
                                                     CHANNEL_MAXIMUM, FIRST_SLIDER_ID + k);
        m_pSliders[k]->GetDataPoolConnector()->AddObserver(this);
        m_pValueFields[k] = ControlHelpers::CreateInputField(pChannels, VALUE_FIELD_X, fY, VALUE_FIELD_WIDTH, 0,
                                                             Qo_String());
        m_pValueFields[k]->SetGrayedOut(true);
    }
    ControlHelpers::CreateTextField(pChannels, 0.0f, HEX_ROW_Y, CHANNEL_LABEL_WIDTH, CHANNEL_ROW_HEIGHT,
                                    VALUE_TEXT_ID, false);
    m_pHexField = ControlHelpers::CreateInputField(pChannels, SLIDER_X, HEX_ROW_Y, HEX_FIELD_WIDTH, HEX_FIELD_ID,
                                                   Qo_String());
    m_pHexField->AddEditObserver(this);

    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID, Command_t(), Command_t(),
                                        OK_TEXT_ID, CANCEL_TEXT_ID);
}

// Runs at each show because the Cancel command is built from m_RestoreText, which changes with the
// target.
void qev::ColorSelectionDialog::SetButtonCommands()
{
    auto* pWindow = static_cast<CGUICompositeObject*>(m_pMainObject);
    CGUIObject* pOk = pWindow->GetAndCheckObjectByID(OK_BUTTON_ID, Qo_String("OK Button"));
    CGUIObject* pCancel = pWindow->GetAndCheckObjectByID(CANCEL_BUTTON_ID, Qo_String("Cancel Button"));
    // Appends the hiding of this window to a button's command and hands the raw pointer to a
    // shared pointer, which owns it from then on.
    const auto finished = [this](CGUICommand* pCommand) {
        pCommand->AddAdditionalCmd(Command_t(new HideModalDialogCmd(GetDialogID())), false);
        return Command_t(pCommand);
    };
    if (auto* pButton = dynamic_cast<CGUIBaseButton*>(pOk))
        pButton->SetCommand(finished(new ColorSelectionCmd(GetDialogID(), Qo_String("0"), false)));
    // Same form as the preview command in UpdateControls, with the saved text in place of the new
    // colour.
    if (auto* pButton = dynamic_cast<CGUIBaseButton*>(pCancel))
        pButton->SetCommand(finished(new ColorSelectionCmd(GetDialogID(), m_RestoreText, true)));
}

void qev::ColorSelectionDialog::OnShow()
{
    // m_pPreview doubles as the mark that the controls exist. They must be there before the next
    // three calls: SetButtonCommands looks the buttons up by ID, the others fill what was built.
    if (m_pPreview == nullptr)
        BuildControls();
    SetButtonCommands();
    UpdateControls();
    RebuildRecentColors();
}

// Name and kind must both fit; anything else is ignored without a message.
void qev::ColorSelectionDialog::SetParameter(const Qo_String& name, const DialogValue_t& value)
{
    if (name == Qo_String("Index") && value.kind == DialogValue_t::KIND_ATTRIBUTE)
        SetAttributeTarget(value.attribute);
    else if (name == Qo_String("ObjectID") && value.kind == DialogValue_t::KIND_VALUE)
        SetObjectTarget(value.value);
}

// An unknown name leaves value untouched. "Color" comes from the preview square once it exists,
// and its bits survive the signed cast: 0xFF000000 is returned as -16777216.
void qev::ColorSelectionDialog::GetResult(const Qo_String& name, DialogValue_t& value)
{
    if (name == Qo_String("ObjectID"))
        value = DialogValue_t(m_SourceObjectID);
    else if (name == Qo_String("Index"))
    {
        value = DialogValue_t(0);
        value.kind = DialogValue_t::KIND_ATTRIBUTE;
        value.attribute = m_Attribute;
    }
    else if (name == Qo_String("Color"))
        value = DialogValue_t(
            static_cast<Qo_Int32>(m_pPreview != nullptr ? m_pPreview->GetFillColor() : m_uiCurrentColor));
}

// Takes the starting colour from the attribute's text. "0xFF336699" is used as the colour itself,
// while "12" is tried as a property ID. If neither reading applies, m_uiCurrentColor keeps its
// former value. The controls are not touched; the next UpdateControls shows the colour.
void qev::ColorSelectionDialog::SetAttributeTarget(const AttributeIndex& attribute)
{
    m_Attribute = attribute;
    m_SourceObjectID = 0;
    MyGUI* pGui = Editor();
    if (pGui == nullptr)
        return;
    // Throws for an index the shown object has no attribute for.
    m_RestoreText = pGui->GetQEVController()->GetAttributeManager()->GetAttributeByIndex(attribute.index).value;
    // m_RestoreText is already saved at this point, so Cancel has its text for the other types as
    // well.
    if (attribute.type != ATTRIBUTE_INT && attribute.type != ATTRIBUTE_HEX && attribute.type != ATTRIBUTE_COLOR)
        return;
    if (CommonHelpers::HoldsHexNumber(m_RestoreText))
    {
        m_uiCurrentColor = static_cast<Qo_UInt32>(CommonHelpers::StringToInt(m_RestoreText));
        return;
    }
    // A number that is a global property of the project stands for the
    // colour the property holds.
    int iNumber = 0;
    Workspace* pWorkspace = pGui->FindWorkspace();
    if (pWorkspace == nullptr || !m_RestoreText.ToInt(iNumber))
        return;
    const PropertyIDManager* pProperties = pWorkspace->GetPropertyIDM();
    if (iNumber > pProperties->GetLowestID() && iNumber <= pProperties->GetHighestID())
        m_uiCurrentColor = static_cast<Qo_UInt32>(Properties()->GetGlobalPropertyInt(iNumber));
}

void qev::ColorSelectionDialog::SetObjectTarget(Qo_Int32 objectID)
{
    m_SourceObjectID = objectID;
    m_RestoreText = GetObjectColorText();
    m_uiCurrentColor = static_cast<Qo_UInt32>(CommonHelpers::StringToInt(m_RestoreText));
}

// Reads the colour of the source object as text: the fill colour of a square, or the content of an
// input field if that is a hexadecimal number. An ID that leads to neither gives an empty text.
Qo_String qev::ColorSelectionDialog::GetObjectColorText() const
{
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
        return Qo_String();
    Qo_String text;
    if (auto* pSquare = dynamic_cast<CGUIGeometryObject*>(pRoot->GetObjectByID(m_SourceObjectID, false)))
        text = CommonHelpers::ToHexString(pSquare->GetFillColor());
    auto* pField = dynamic_cast<CGUIBaseInputField*>(pRoot->GetObjectByID(m_SourceObjectID, false));
    if (pField != nullptr && CommonHelpers::HoldsHexNumber(pField->GetText()))
        text = pField->GetText();
    return text;
}

void qev::ColorSelectionDialog::SetCurrentColor(Qo_UInt32 uiColor)
{
    // Also stops a loop: UpdateControls sets the hexadecimal field, which this dialog still
    // observes, and a notification from that ends here because m_uiCurrentColor already holds the
    // new colour. For the same reason the member is set before UpdateControls runs.
    if (uiColor == m_uiCurrentColor)
        return;
    m_uiCurrentColor = uiColor;
    UpdateControls();
}

void qev::ColorSelectionDialog::UpdateControls()
{
    if (m_pPreview == nullptr)
        return;
    m_pPreview->SetFillColor(m_uiCurrentColor);
    m_pPreview->InvalidateArea();
    for (int k = 0; k < 4; ++k)
    {
        // The dialog does not hear of the values it sets itself.
        CDataPoolConnector* pConnector = m_pSliders[k]->GetDataPoolConnector();
        // Otherwise the first slider set would make OnNotification build a colour from one new and
        // three old channels. Going from 0xFF000000 to 0x80FF0000, it would read 0x80000000 after
        // the alpha slider and make that the current colour.
        pConnector->RemoveObserver(this);
        m_pSliders[k]->SetValue(CGUIValue(static_cast<unsigned>(ChannelOf(m_uiCurrentColor, k))));
        m_pSliders[k]->InvalidateArea();
        pConnector->AddObserver(this);
    }
    char text[16];
    // Alpha as a whole percentage, rounded down: 128 gives 12800 / 255 = 50, 254 gives 99, and 100
    // appears for 255 alone.
    std::snprintf(text, sizeof(text), "%u%%", ChannelOf(m_uiCurrentColor, 0) * 100u / 255u);
    m_pValueFields[0]->SetText(Qo_String(text));
    for (int k = 1; k < 4; ++k)
        m_pValueFields[k]->SetText(Qo_String(static_cast<Qo_Int32>(ChannelOf(m_uiCurrentColor, k))));
    const Qo_String hexText = CommonHelpers::ToHexString(m_uiCurrentColor);
    m_pHexField->SetText(hexText);
    // Also runs when OnShow fills the controls, then with the starting colour.
    Registry()->GetCommandHandler()->Execute(Command_t(new ColorSelectionCmd(GetDialogID(), hexText, true)));
}

void qev::ColorSelectionDialog::OnNotification(const CGUIValue& /*value*/, const CGUIObject* pSender,
                                               unsigned /*x*/, unsigned /*y*/)
{
    if (pSender == nullptr)
        return;
    if (pSender == m_pHexField)
    {
        const Qo_String text = m_pHexField->GetText();
        // A text still being typed is left alone: "0xFF33" has six characters and waits,
        // "0xFF336699" has ten and is taken.
        if (text.GetLength() == HEX_TEXT_LENGTH)
            SetCurrentColor(static_cast<Qo_UInt32>(CommonHelpers::StringToInt(text)));
        return;
    }
    for (CGUISlider* pSlider : m_pSliders)
    {
        if (pSender != pSlider)
            continue;
        // One slider moved, but the colour is put together from all four. With values of 0 to 255
        // the bytes do not overlap, so adding equals combining: 0x80, 0xFF, 0x40 and 0x20 give
        // 0x80FF4020.
        Qo_UInt32 uiColor = 0;
        for (int k = 0; k < 4; ++k)
            uiColor += static_cast<Qo_UInt32>(m_pSliders[k]->GetRange().GetValue()) << CHANNEL_SHIFTS[k];
        SetCurrentColor(uiColor);
        return;
    }
}

void qev::ColorSelectionDialog::RebuildRecentColors()
{
    if (m_pRecentArea == nullptr)
        return;
    // Without this each further show would stack another set of squares on the first.
    m_pRecentArea->DeleteChildren();
    const WorkspaceSettings* pSettings = Settings();
    for (int i = 0; i < RECENT_COLORS; ++i)
    {
        // Without settings the squares get colour 0, whose alpha of zero leaves the checkerboard
        // visible.
        const Qo_UInt32 uiColor = pSettings != nullptr ? pSettings->GetRecentColor(static_cast<Qo_UInt32>(i)) : 0u;
        // Square 17 lands in column 1 of row 1, so at 25, 25.
        const float fX = RECENT_PITCH * static_cast<float>(i % RECENT_PER_ROW);
        const float fY = RECENT_PITCH * static_cast<float>(i / RECENT_PER_ROW);
        NewCheckerboard(m_pRecentArea, fX, fY, RECENT_SIZE);
        CGUIGeometryObject* pSquare = NewSquare(m_pRecentArea, fX, fY, RECENT_SIZE, uiColor, 0);
        new ColorQuickSelectionBHVR(pSquare, *this, pSquare->GetFillColor());
    }
}
