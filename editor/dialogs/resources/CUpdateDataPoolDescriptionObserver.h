#ifndef QEV_CUPDATEDATAPOOLDESCRIPTIONOBSERVER_H
#define QEV_CUPDATEDATAPOOLDESCRIPTIONOBSERVER_H

#include "CGUIObserver.h"

namespace qev
{

// Watches the commits of the data-pool dialog's description field: each one
// gives the selected entry the description typed, through a queued command.
class CUpdateDataPoolDescriptionObserver : public CGUIObserver
{
public:
    CUpdateDataPoolDescriptionObserver();
    ~CUpdateDataPoolDescriptionObserver() override;

    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
};

} // namespace qev

#endif
