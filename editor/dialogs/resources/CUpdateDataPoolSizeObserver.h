#ifndef QEV_CUPDATEDATAPOOLSIZEOBSERVER_H
#define QEV_CUPDATEDATAPOOLSIZEOBSERVER_H

#include "CGUIObserver.h"

namespace qev
{

// Watches the commits of the data-pool dialog's rows or columns field. A
// number that grows the selected entry queues its resize; one that shrinks
// it asks first, because the values outside the new size are lost; a
// number the size fields refuse (see ManageDataPoolCmd::ReadSize) shows the
// entry's size again.
class CUpdateDataPoolSizeObserver : public CGUIObserver
{
public:
    CUpdateDataPoolSizeObserver();
    ~CUpdateDataPoolSizeObserver() override;

    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
};

} // namespace qev

#endif
