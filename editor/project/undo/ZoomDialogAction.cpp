#include "ZoomDialogAction.h"

#include "CGUIObject.h"
#include "CommonHelpers.h"
#include "DialogListController.h"
#include "EditedDialogView.h"

namespace qev
{

ZoomDialogAction::ZoomDialogAction(const UUID_t& fromUUID, const UUID_t& toUUID)
    : m_FromUUID(fromUUID),
      m_ToUUID(toUUID)
{
    if (DialogListController* pDialogs = FindDialogList())
        m_DialogName = pDialogs->GetCurrentDialogName();
    m_Description = Qo_String("Zoom Dialog '") + m_DialogName + "'";
}

ZoomDialogAction::~ZoomDialogAction() = default;

bool ZoomDialogAction::Undo()
{
    return ZoomTo(m_FromUUID);
}

bool ZoomDialogAction::Redo()
{
    return ZoomTo(m_ToUUID);
}

bool ZoomDialogAction::ZoomTo(const UUID_t& uuid)
{
    CGUIObject* pDialog = FindCurrentDialog();
    EditedDialogView* pView = FindWorkspaceView();
    if (pDialog == nullptr || pView == nullptr)
        return false;
    pView->SetCurrentDialog(pDialog, true);
    CGUIObject* pObject = CommonHelpers::FindObjectByUUID(uuid, pDialog);
    if (pObject == nullptr)
        return false;
    if (pObject->IsComposite())
        pView->SetCurrentDialog(pObject, true);
    return true;
}

} // namespace qev
