/*
 * Builds the whole rename window in its constructor from the shared object-ID controls: the frame
 * first, then two name rows in its client area, then the button bar. OK has no command after this;
 * ShowRenameObjectIDDialogCmd sets one before each showing and repeats the IDs 745 to 748 as its
 * own constants, so both places must change together.
 */
#include "RenameObjectIDDialog.h"

#include "CGUIInputField.h"
#include "DialogControlBuilder.h"
#include "ObjectIDDialogControls.h"
#include "Window.h"

namespace RenameObjectIDDialogFile
{
constexpr Qo_Int32 RENAME_ID_TEXT_TITLE = 608;
constexpr Qo_Int32 RENAME_ID_TEXT_CURRENT = 609;
constexpr Qo_Int32 RENAME_ID_TEXT_NEW = 610;
} // namespace RenameObjectIDDialogFile

qev::RenameObjectIDDialog::RenameObjectIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    using namespace RenameObjectIDDialogFile;
    namespace Controls = ObjectIDDialogControls;
    Window* pWindow = Controls::CreateFrame(pParent, fX, fY, fWidth, fHeight, RENAME_ID_TEXT_TITLE, dialogID);
    // CreateFrame() leaves this assignment to its caller.
    m_pMainObject = pWindow;
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    const DialogControlBuilder build;

    CGUIInputField* pCurrent =
        Controls::AddNameRow(pClient, Controls::MARGIN, RENAME_ID_TEXT_CURRENT, CURRENT_NAME_FIELD_ID, build);
    // Display only.
    pCurrent->SetGrayedOut(true, true);
    Controls::AddNameRow(pClient, Controls::SECOND_ROW, RENAME_ID_TEXT_NEW, NEW_NAME_FIELD_ID, build);
    // The down arrow starts from the new name's field, while Tab also visits the grayed current
    // name, first in the order.
    Controls::AddButtons(pClient, dialogID, NEW_NAME_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID,
                         {CURRENT_NAME_FIELD_ID, NEW_NAME_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID});
}

qev::RenameObjectIDDialog::~RenameObjectIDDialog() = default;
