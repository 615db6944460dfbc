#ifndef QEVCONTROLLER_H
#define QEVCONTROLLER_H

#include "QEVBaseController.h"

#include <memory>

namespace qev
{
class AttributeManager;
class DialogListController;
class WorkspaceController;

// The top of the editor's controller tree, created and owned by the
// application object. It owns the attribute model, the dialog list
// controller and the workspace controller; every other part reaches them
// through its accessors.
class QEVController : public QEVBaseController
{
public:
    QEVController();
    // Deletes the attribute model, the dialog list controller and the
    // workspace controller, in this order.
    ~QEVController() override;

    // Runs once the main window exists: makes itself the parent of both
    // sub-controllers and starts them, the dialog list controller first.
    void Init() override;
    // Shuts the dialog list controller down, then the workspace controller.
    void DeInit() override;

    // Each logs "ERROR: QEVController::<accessor>: NULL.\n" and throws
    // CGUIException when its member is missing (only during construction or
    // destruction).
    AttributeManager* GetAttributeManager() const;
    DialogListController* GetDialogListController() const;
    WorkspaceController* GetWorkspaceController() const;

private:
    std::unique_ptr<AttributeManager> m_pAttributeManager;
    std::unique_ptr<DialogListController> m_pDialogListController;
    std::unique_ptr<WorkspaceController> m_pWorkspaceController;
};

} // namespace qev

#endif
