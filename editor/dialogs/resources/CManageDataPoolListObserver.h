#ifndef QEV_CMANAGEDATAPOOLLISTOBSERVER_H
#define QEV_CMANAGEDATAPOOLLISTOBSERVER_H

#include "CGUIObserver.h"

namespace qev
{

// Watches the selection of one of the data-pool dialog's two lists. A
// change in the entries list offers the remove button only while an entry
// is selected and queues the details of the first selected entry; a change
// in the observers list offers the button that unbinds them only while an
// object is selected. The lists are found by their object IDs.
class CManageDataPoolListObserver : public CGUIObserver
{
public:
    CManageDataPoolListObserver();
    ~CManageDataPoolListObserver() override;

    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIObject* pObject) override;
};

} // namespace qev

#endif
