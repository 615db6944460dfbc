#ifndef QEV_MANAGEEXPORTCONFIGURATIONSDIALOG_H
#define QEV_MANAGEEXPORTCONFIGURATIONSDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal window that creates, renames and removes the project's export
// configurations: a column of action buttons and, hidden until an action
// button reveals its part, the form of each action (headings, the name
// field, the list of configurations, the copy box and the button that
// carries the action out). The buttons run the manager's command; the
// button at the bottom of the column closes the window, which has no OK and
// Cancel pair. Choosing a configuration in the list puts its name into the
// name field.
class ManageExportConfigurationsDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 271;

    ManageExportConfigurationsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageExportConfigurationsDialog() override;
};

} // namespace qev

#endif
