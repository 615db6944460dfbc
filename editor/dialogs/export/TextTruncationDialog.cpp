/*
 * Creates the window for the list of truncated texts and, when first needed, its contents: a
 * filled frame, a TextTruncationView of the same place and size, and a close button. The
 * constructor makes just the window with its minimum size. BuildControls fills the client area;
 * OnShow calls it, and being public it can also run earlier, for a caller that needs the table
 * before the window appears.
 */
#include "TextTruncationDialog.h"

#include "CGUIGeometryObject.h"
#include "ControlHelpers.h"
#include "HideModalDialogCmd.h"
#include "TabFocusingBHVR.h"
#include "TextTruncationView.h"
#include "Window.h"

namespace text_truncation_dialog
{
constexpr Qo_UInt32 WINDOW_FLAGS = 0x371;
constexpr Qo_Int32 TITLE_TEXT = 526;
constexpr Qo_Int32 CLOSE_TEXT = 7;
constexpr float MARGIN = 10.0f;
// Room below the table for a 22 high button with 16 above and 10 below it.
constexpr float BUTTON_RESERVE = 48.0f;
constexpr Qo_UInt32 FRAME_BORDER = 0xFF000000u;
constexpr Qo_UInt32 FRAME_FILL = 0xFF434343u;
} // namespace text_truncation_dialog

qev::TextTruncationDialog::TextTruncationDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, text_truncation_dialog::TITLE_TEXT,
                                                 dialogID, text_truncation_dialog::WINDOW_FLAGS);
    // It never gets smaller than it starts; the window adds its bar's
    // height to the minimum height it is given.
    if (auto* pWindow = dynamic_cast<Window*>(m_pMainObject))
    {
        pWindow->SetMinWidth(fWidth);
        pWindow->SetMinHeight(fHeight);
    }
}

qev::TextTruncationDialog::~TextTruncationDialog() = default;

void qev::TextTruncationDialog::BuildControls()
{
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    // The table serves as the mark that the controls exist: once it is found in the client area,
    // the frame and the button have been made as well, and a second set would lie over the first.
    if (pClient == nullptr || pClient->GetObjectByID(TABLE_ID, false) != nullptr)
        return;
    const float fWidth = pClient->GetWidth();
    const float fTableWidth = fWidth - 2.0f * text_truncation_dialog::MARGIN;
    // Example: a client area of 400 by 300 gives a table of 380 by 252. It starts at 10 in both
    // directions, so it ends at 390 across and 262 down.
    const float fTableHeight = pClient->GetHeight() - text_truncation_dialog::BUTTON_RESERVE;

    auto* pFrame = new CGUIGeometryObject(pClient, text_truncation_dialog::MARGIN, text_truncation_dialog::MARGIN,
                                          fTableWidth, fTableHeight, text_truncation_dialog::FRAME_FILL,
                                          CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    pFrame->SetBorderColor(text_truncation_dialog::FRAME_BORDER);
    ControlHelpers::AnchorObject(pFrame, true, true, true, true);
    auto* pTable = new TextTruncationView(pClient, text_truncation_dialog::MARGIN, text_truncation_dialog::MARGIN,
                                          fTableWidth, fTableHeight, TABLE_ID);
    ControlHelpers::SkinScrollView(pTable);
    // The table is anchored with the same flags as the frame; with different ones the two would
    // drift apart when the window changes its size.
    ControlHelpers::AnchorObject(pTable, true, true, true, true);

    ControlHelpers::CreateAnchoredButton(pClient, CLOSE_BUTTON_ID,
                                         ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())),
                                         text_truncation_dialog::CLOSE_TEXT);
    // Like every window of the editor it ends by Escape too.
    auto* pKeys = new TabFocusingBHVR(CLOSE_BUTTON_ID, 0);
    pKeys->AddObjectID(GetDialogID());
    m_pMainObject->SetBehaviour(pKeys);
}

// Runs at each showing; from the second time on BuildControls finds the table and returns at once.
void qev::TextTruncationDialog::OnShow()
{
    BuildControls();
}
