#ifndef QEVCONTROLLER_H
#define QEVCONTROLLER_H

#include "QEVBaseController.h"

#include <memory>

class ExtensionManager;

namespace qev
{
class AttributeManager;
class DialogListController;
class WorkspaceController;

// The top of the editor's controller tree, created and owned by the
// application object. It owns the attribute model, the dialog list
// controller, the workspace controller and the extension manager; every
// other part reaches them through its accessors.
class QEVController : public QEVBaseController
{
public:
    // Makes the attribute model, the dialog list controller, the workspace
    // controller and then the extension manager over that attribute model.
    QEVController();
    // Deletes the extension manager, the attribute model, the dialog list
    // controller and the workspace controller, in this order; each member
    // is null from the moment its deletion starts.
    ~QEVController() override;

    // Runs once the main window exists: makes itself the parent of both
    // sub-controllers, starts them, the dialog list controller first, and
    // then the extension manager.
    void Init() override;
    // Shuts the dialog list controller down, then the workspace controller.
    void DeInit() override;

    // Each logs "ERROR: QEVController::<accessor>: NULL.\n" and throws
    // CGUIException when its member is missing (only during construction or
    // destruction).
    AttributeManager* GetAttributeManager() const;
    DialogListController* GetDialogListController() const;
    WorkspaceController* GetWorkspaceController() const;
    ExtensionManager* GetExtensionManager() const;

protected:
    // Takes members made by the caller, which may be of derived classes;
    // any of them may be null.
    QEVController(std::unique_ptr<AttributeManager> pAttributeManager,
                  std::unique_ptr<DialogListController> pDialogListController,
                  std::unique_ptr<WorkspaceController> pWorkspaceController,
                  std::unique_ptr<ExtensionManager> pExtensionManager);

private:
    std::unique_ptr<AttributeManager> m_pAttributeManager;
    std::unique_ptr<DialogListController> m_pDialogListController;
    std::unique_ptr<WorkspaceController> m_pWorkspaceController;
    std::unique_ptr<ExtensionManager> m_pExtensionManager;
};

} // namespace qev

#endif
