#ifndef QEV_MANAGEEXPORTCONFIGURATIONSDIALOG_H
#define QEV_MANAGEEXPORTCONFIGURATIONSDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that adds, renames and removes export configurations. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ManageExportConfigurationsDialog : public Dialog
{
public:
    ManageExportConfigurationsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageExportConfigurationsDialog() override;
};

} // namespace qev

#endif
