/*
 * Builds, links, starts and tears down the four parts beneath the top controller. Construction
 * makes or takes over the parts, Init links and starts them, DeInit shuts down the two
 * sub-controllers, and the destructor deletes everything. Init and DeInit fetch the parts through
 * the accessors, so a null part, which the protected constructor allows, ends in the accessor's
 * exception instead of a call on null.
 */
#include "QEVController.h"

#include "AttributeManager.h"
#include "CheckedMember.h"
#include "DialogListController.h"
#include "ExtensionManager.h"
#include "WorkspaceController.h"

qev::QEVController::QEVController()
{
    // One after the other: the extension manager is given the attribute
    // model, and a constructor that throws leaves the members made before it
    // to be deleted with the unfinished controller.
    m_pAttributeManager = std::make_unique<AttributeManager>();
    m_pDialogListController = std::make_unique<DialogListController>();
    m_pWorkspaceController = std::make_unique<WorkspaceController>();
    m_pExtensionManager = std::make_unique<ExtensionManager>(m_pAttributeManager.get());
}

qev::QEVController::QEVController(std::unique_ptr<AttributeManager> pAttributeManager,
                                  std::unique_ptr<DialogListController> pDialogListController,
                                  std::unique_ptr<WorkspaceController> pWorkspaceController,
                                  std::unique_ptr<ExtensionManager> pExtensionManager)
    : m_pAttributeManager(std::move(pAttributeManager)),
      m_pDialogListController(std::move(pDialogListController)),
      m_pWorkspaceController(std::move(pWorkspaceController)),
      m_pExtensionManager(std::move(pExtensionManager))
{
}

qev::QEVController::~QEVController()
{
    // The extension manager holds the attribute model without owning it, so
    // it goes first.
    m_pExtensionManager.reset();
    // reset clears the pointer before it deletes the object, so an accessor called while a part is
    // being destroyed throws instead of handing out a half-destroyed object.
    m_pAttributeManager.reset();
    m_pDialogListController.reset();
    m_pWorkspaceController.reset();
}

void qev::QEVController::Init()
{
    // Both sub-controllers are fetched before anything changes, so if one is missing the exception
    // leaves no parent set and nothing started.
    DialogListController* pDialogList = GetDialogListController();
    WorkspaceController* pWorkspace = GetWorkspaceController();
    pDialogList->SetParentController(this);
    pWorkspace->SetParentController(this);
    // Both parent links are in place by now, so neither sub-controller starts without its parent.
    pDialogList->Init();
    pWorkspace->Init();
    GetExtensionManager()->Init();
}

void qev::QEVController::DeInit()
{
    // The extension manager gets no call here; it stays in place until the destructor deletes it.
    GetDialogListController()->DeInit();
    GetWorkspaceController()->DeInit();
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

ExtensionManager* qev::QEVController::GetExtensionManager() const
{
    return CheckedMember(m_pExtensionManager, "QEVController::GetExtensionManager: NULL.\n");
}
