#ifndef QEV_CHECKBOXMANAGEEXPORTCONFIGURATIONSWINDOWOBSERVER_H
#define QEV_CHECKBOXMANAGEEXPORTCONFIGURATIONSWINDOWOBSERVER_H

#include "CGUIObserver.h"

namespace qev
{

// Watches the configuration manager's copy box: while it is ticked the
// configuration to copy can be chosen (its label and combo box show), else
// both are invisible. It lives on the heap and ends with the box it
// watches. A missing label or combo box is logged and thrown.
class CheckBoxManageExportConfigurationsWindowObserver : public CGUIObserver
{
public:
    CheckBoxManageExportConfigurationsWindowObserver();
    ~CheckBoxManageExportConfigurationsWindowObserver() override;

    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    using CGUIObserver::OnNotification;
};

} // namespace qev

#endif
