#ifndef DIALOGLISTCONTROLLER_H
#define DIALOGLISTCONTROLLER_H

#include "QEVBaseController.h"

class CGUIObject;

namespace qev
{

// The controller of the project's dialog list, a child of the top
// controller. So far it shows no dialog.
class DialogListController : public QEVBaseController
{
public:
    DialogListController() = default;
    ~DialogListController() override;

    // The dialog shown in the workspace view; null when none is shown.
    CGUIObject* GetCurrentDialog() const { return nullptr; }
};

} // namespace qev

#endif
