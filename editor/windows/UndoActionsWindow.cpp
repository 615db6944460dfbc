/*
 * Creates the undo history dialog's main object and links the dialog's ID to its manual page; the
 * remaining behaviour comes from Dialog.
 */
#include "UndoActionsWindow.h"

#include "HelpLinkMap.h"

qev::UndoActionsWindow::UndoActionsWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/windows/project_history"));
}

qev::UndoActionsWindow::~UndoActionsWindow() = default;
