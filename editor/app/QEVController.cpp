/*
 * Owns the attribute manager and two sub-controllers. The constructor creates all three, so the
 * attribute manager can be used before Init, as MyGUI does.
 */
#include "QEVController.h"

#include "AttributeManager.h"
#include "CheckedMember.h"
#include "DialogListController.h"
#include "WorkspaceController.h"

qev::QEVController::QEVController()
    : m_pAttributeManager(new AttributeManager()),
      m_pDialogListController(new DialogListController()),
      m_pWorkspaceController(new WorkspaceController())
{
}

qev::QEVController::~QEVController()
{
    // Resetting by hand fixes the order of destruction, whatever the order of declaration.
    m_pAttributeManager.reset();
    m_pDialogListController.reset();
    m_pWorkspaceController.reset();
}

void qev::QEVController::Init()
{
    // Both parents are set before either Init runs, so each sub-controller can already reach this
    // object there.
    m_pDialogListController->SetParentController(this);
    m_pWorkspaceController->SetParentController(this);
    m_pDialogListController->Init();
    m_pWorkspaceController->Init();
}

void qev::QEVController::DeInit()
{
    // MyGUI::Shutdown also comes here when start-up failed before Init, so both calls must cope
    // with sub-controllers that were never initialized.
    m_pDialogListController->DeInit();
    m_pWorkspaceController->DeInit();
}

qev::AttributeManager* qev::QEVController::GetAttributeManager() const
{
    return CheckedMember(m_pAttributeManager, "QEVController::GetAttributeManager: NULL.\n");
}

qev::DialogListController* qev::QEVController::GetDialogListController() const
{
    return CheckedMember(m_pDialogListController, "QEVController::GetDialogListController: NULL.\n");
}

qev::WorkspaceController* qev::QEVController::GetWorkspaceController() const
{
    return CheckedMember(m_pWorkspaceController, "QEVController::GetWorkspaceController: NULL.\n");
}
