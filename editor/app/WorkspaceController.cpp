#include "WorkspaceController.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "Qo_String.h"
#include "Clipboard.h"

qev::WorkspaceController::WorkspaceController() : m_pClipboard(new Clipboard())
{
}

qev::WorkspaceController::~WorkspaceController() = default;

void qev::WorkspaceController::OnAttributeChanged(CGUIObject* /*pObject*/)
{
}

qev::Clipboard* qev::WorkspaceController::GetClipboard() const
{
    if (m_pClipboard == nullptr)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", "WorkspaceController::GetClipboard: NULL.\n",
                                                              "", "");
        throw CGUIException();
    }
    return m_pClipboard.get();
}

bool qev::WorkspaceController::SetCurrentDialog(CGUIObject* pObject, bool /*bSelect*/)
{
    if (pObject == m_CurrentDialog.Get())
        return false;
    m_CurrentDialog = pObject;
    return true;
}
