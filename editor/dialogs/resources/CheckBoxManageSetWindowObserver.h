#ifndef CHECKBOXMANAGESETWINDOWOBSERVER_H
#define CHECKBOXMANAGESETWINDOWOBSERVER_H

#include "CGUIObserver.h"

namespace qev
{

// Shows the set dialog's source-set combo and its caption while the copy
// check box is ticked, and hides them otherwise. It lives on the heap and
// ends with the check box.
class CheckBoxManageSetWindowObserver : public CGUIObserver
{
public:
    CheckBoxManageSetWindowObserver();
    ~CheckBoxManageSetWindowObserver() override;

    // A missing combo or caption throws CGUIException after its log line.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
};

} // namespace qev

#endif
