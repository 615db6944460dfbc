#ifndef QEV_CUPDATEDATAPOOLNAMEOBSERVER_H
#define QEV_CUPDATEDATAPOOLNAMEOBSERVER_H

#include "CGUIObserver.h"

namespace qev
{

// Watches the commits of the data-pool dialog's name field: each one queues
// the rename of the selected entry to the name typed.
class CUpdateDataPoolNameObserver : public CGUIObserver
{
public:
    CUpdateDataPoolNameObserver();
    ~CUpdateDataPoolNameObserver() override;

    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
};

} // namespace qev

#endif
