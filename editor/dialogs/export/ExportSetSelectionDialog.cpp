/*
 * Lays out a resizable window with an explanation, a two-column table and three buttons, and
 * releases the table's model on hiding. The constructor places everything from the client area's
 * size at creation, then anchors each control so that it follows later size changes. Table and
 * buttons start without model and commands, so they have to be supplied from outside before the
 * window is of use.
 */
#include "ExportSetSelectionDialog.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIGeometryObject.h"
#include "ControlHelpers.h"
#include "HelpLinkMap.h"
#include "QEVTableView.h"
#include "TabFocusingBHVR.h"
#include "ViewItemGeneratorCheckBox.h"
#include "ViewItemGeneratorText.h"
#include "Window.h"

namespace
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

// A title bar with a close button; the window can be resized.
constexpr Qo_UInt32 SET_SELECTION_WINDOW_FLAGS = 0x211;
constexpr float SET_SELECTION_MIN_WIDTH = 400.0f;
constexpr float SET_SELECTION_MIN_HEIGHT = 300.0f;
const char* const SET_SELECTION_HELP_LINK = "qev-manual/settings/export_settings";
constexpr Qo_Int32 SET_SELECTION_TEXT_TITLE = 426;
constexpr Qo_Int32 SET_SELECTION_TEXT_EXPLANATION = 427;
constexpr Qo_Int32 SET_SELECTION_TEXT_SET_ALL = 430;
constexpr Qo_Int32 SET_SELECTION_TEXT_CLEAR_ALL = 431;
constexpr Qo_Int32 SET_SELECTION_TEXT_OK = 6;

// The explanation covers 10 to 54 vertically, which leaves 8 above the table at 62.
constexpr float SET_SELECTION_MARGIN = 10.0f;
constexpr float SET_SELECTION_TEXT_HEIGHT = 44.0f;
constexpr float SET_SELECTION_TABLE_Y = 62.0f;
// Below the table: the button row and the margins around it.
constexpr float SET_SELECTION_TABLE_BOTTOM_SPACE = 110.0f - SET_SELECTION_TABLE_Y;
constexpr float SET_SELECTION_BUTTON_WIDTH = 110.0f;
constexpr float SET_SELECTION_BUTTON_HEIGHT = 22.0f;
constexpr float SET_SELECTION_BUTTON_ROW_SPACE = 32.0f;
constexpr Qo_UInt32 SET_SELECTION_TABLE_BACKGROUND = 0xFF434343u;
constexpr FontResource_t SET_SELECTION_TABLE_FONT = 5;
constexpr float SET_SELECTION_CHECK_COLUMN_WIDTH = 60.0f;
constexpr float SET_SELECTION_MIN_COLUMN_WIDTH = 25.0f;
constexpr Qo_UInt32 SET_SELECTION_EDIT_TRIGGER = 2;
} // namespace

qev::ExportSetSelectionDialog::ExportSetSelectionDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                        const float& fY, const float& fWidth, const float& fHeight,
                                                        const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    Window* pWindow = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, SET_SELECTION_TEXT_TITLE,
                                                   dialogID, SET_SELECTION_WINDOW_FLAGS);
    m_pMainObject = pWindow;
    // The limits keep the bottom buttons apart: at a client width of 400 the second one ends at
    // 240 and OK starts at 280.
    pWindow->SetMinWidth(SET_SELECTION_MIN_WIDTH);
    pWindow->SetMinHeight(SET_SELECTION_MIN_HEIGHT);
    // The help page is registered under the dialog's ID, so it belongs to the window and not to
    // single controls.
    HelpLinkMap::SetLink(dialogID, Qo_String(SET_SELECTION_HELP_LINK));
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    const float fWidthInside = pClient->GetWidth() - 2.0f * SET_SELECTION_MARGIN;
    const float fHeightInside = pClient->GetHeight();

    CGUIBaseTextField* pExplanation =
        ControlHelpers::CreateTextField(pClient, SET_SELECTION_MARGIN, SET_SELECTION_MARGIN, fWidthInside,
                                        SET_SELECTION_TEXT_HEIGHT, SET_SELECTION_TEXT_EXPLANATION, true);
    // Going by their use here, the flags stand for top, bottom, left and right: the text grows in
    // width but keeps its height.
    ControlHelpers::AnchorObject(pExplanation, true, false, true, true);

    // The table offset cancels out, so the height is the client height minus 110. A client area
    // 400 high gives 290, and the table ends at 352, above the buttons that start at 368.
    const float fTableHeight = fHeightInside - SET_SELECTION_TABLE_Y - SET_SELECTION_TABLE_BOTTOM_SPACE;
    // The background has the same rectangle and the same anchors as the table, so the two stay
    // congruent when the window is resized. Change them together.
    auto* pBackground = new CGUIGeometryObject(pClient, SET_SELECTION_MARGIN, SET_SELECTION_TABLE_Y, fWidthInside,
                                               fTableHeight, SET_SELECTION_TABLE_BACKGROUND,
                                               CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    ControlHelpers::AnchorObject(pBackground, true, true, true, true);
    auto* pTable =
        new QEVTableView(pClient, SET_SELECTION_MARGIN, SET_SELECTION_TABLE_Y, fWidthInside, fTableHeight, TABLE_ID);
    // Skins are optional; without them the scroll view keeps its plain look.
    if (ControlHelpers::HasControlSkins())
        ControlHelpers::SkinScrollView(pTable);
    pTable->SetHeaderFont(SET_SELECTION_TABLE_FONT);
    pTable->AddColumn(0, SET_SELECTION_CHECK_COLUMN_WIDTH, SET_SELECTION_MIN_COLUMN_WIDTH, CGUITableView::TRIGGER_CLICK,
                      SET_SELECTION_EDIT_TRIGGER);
    pTable->SetColumnViewItemGenerator(0, new ViewItemGeneratorCheckBox());
    // The name column takes what the check column leaves: 480 inside gives 480 - 60 = 420, so the
    // two columns fill the table exactly.
    pTable->AddColumn(1, fWidthInside - SET_SELECTION_CHECK_COLUMN_WIDTH, SET_SELECTION_MIN_COLUMN_WIDTH,
                      CGUITableView::TRIGGER_CLICK, SET_SELECTION_EDIT_TRIGGER);
    auto* pNames = new ViewItemGeneratorText();
    pNames->SetFont(SET_SELECTION_TABLE_FONT);
    pTable->SetColumnViewItemGenerator(1, pNames);
    // Only the name column follows the table's width; the check boxes need no more room in a wider
    // window.
    pTable->AddAutoResizeColumn(1);
    ControlHelpers::AnchorObject(pTable, true, true, true, true);

    // The row starts 32 above the bottom edge; with a button height of 22 that leaves a margin of
    // 10.
    const float fButtonY = fHeightInside - SET_SELECTION_BUTTON_ROW_SPACE;
    // The three buttons get empty commands, because what they act on depends on the set list
    // shown.
    CGUIButton* pSetAll = ControlHelpers::CreateButton(
        pClient, SET_SELECTION_MARGIN, fButtonY, SET_SELECTION_BUTTON_WIDTH, SET_SELECTION_BUTTON_HEIGHT,
        SET_SELECTION_TEXT_SET_ALL, SET_ALL_BUTTON_ID, Qo_String(), Command_t());
    ControlHelpers::AnchorObject(pSetAll, false, true, true, false);
    CGUIButton* pClearAll = ControlHelpers::CreateButton(
        pClient, 2.0f * SET_SELECTION_MARGIN + SET_SELECTION_BUTTON_WIDTH, fButtonY, SET_SELECTION_BUTTON_WIDTH,
        SET_SELECTION_BUTTON_HEIGHT, SET_SELECTION_TEXT_CLEAR_ALL, CLEAR_ALL_BUTTON_ID, Qo_String(), Command_t());
    ControlHelpers::AnchorObject(pClearAll, false, true, true, false);
    // OK is placed from the right edge and anchored there, while the other two hold to the left
    // one.
    CGUIButton* pOk = ControlHelpers::CreateButton(
        pClient, pClient->GetWidth() - SET_SELECTION_MARGIN - SET_SELECTION_BUTTON_WIDTH, fButtonY,
        SET_SELECTION_BUTTON_WIDTH, SET_SELECTION_BUTTON_HEIGHT, SET_SELECTION_TEXT_OK, OK_BUTTON_ID, Qo_String(),
        Command_t());
    ControlHelpers::AnchorObject(pOk, false, true, false, true);

    // Escape closes through OK, which checks the ticks.
    pClient->SetBehaviour(new TabFocusingBHVR(OK_BUTTON_ID, 0));
}

qev::ExportSetSelectionDialog::~ExportSetSelectionDialog() = default;

void qev::ExportSetSelectionDialog::OnHide()
{
    // A missing window or table is passed over. After this the table has no model, so each new
    // showing has to set one again.
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(m_pMainObject);
    if (auto* pTable = pWindow != nullptr ? dynamic_cast<QEVTableView*>(pWindow->GetObjectByID(TABLE_ID, false))
                                          : nullptr)
        pTable->SetModel(nullptr);
}
