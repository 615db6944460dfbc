#include "QEVController.h"

#include "AttributeManager.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "Qo_String.h"
#include "DialogListController.h"
#include "WorkspaceController.h"

namespace
{
template <typename T>
T* Checked(const std::unique_ptr<T>& pMember, const char* pNullMessage)
{
    if (pMember == nullptr)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", pNullMessage, "", "");
        throw CGUIException();
    }
    return pMember.get();
}
} // namespace

qev::QEVController::QEVController()
    : m_pAttributeManager(new AttributeManager()),
      m_pDialogListController(new DialogListController()),
      m_pWorkspaceController(new WorkspaceController())
{
}

qev::QEVController::~QEVController()
{
    m_pAttributeManager.reset();
    m_pDialogListController.reset();
    m_pWorkspaceController.reset();
}

void qev::QEVController::Init()
{
    m_pDialogListController->SetParentController(this);
    m_pWorkspaceController->SetParentController(this);
    m_pDialogListController->Init();
    m_pWorkspaceController->Init();
}

void qev::QEVController::DeInit()
{
    m_pDialogListController->DeInit();
    m_pWorkspaceController->DeInit();
}

qev::AttributeManager* qev::QEVController::GetAttributeManager() const
{
    return Checked(m_pAttributeManager, "QEVController::GetAttributeManager: NULL.\n");
}

qev::DialogListController* qev::QEVController::GetDialogListController() const
{
    return Checked(m_pDialogListController, "QEVController::GetDialogListController: NULL.\n");
}

qev::WorkspaceController* qev::QEVController::GetWorkspaceController() const
{
    return Checked(m_pWorkspaceController, "QEVController::GetWorkspaceController: NULL.\n");
}
