#ifndef QEV_CONTROLSFILTEROBSERVER_H
#define QEV_CONTROLSFILTEROBSERVER_H

#include "CGUIObserver.h"

class CGUIScrollView;

namespace qev
{

// Watches the controls window's filter field: every new text shows only the
// catalogue entries whose label contains it, in any case, and hides the
// groups left without an entry. It acts on the visible views only and keeps
// no state of its own.
class ControlsFilterObserver : public CGUIObserver
{
public:
    // The catalogue view is not owned.
    explicit ControlsFilterObserver(CGUIScrollView* pCatalogueView);
    ~ControlsFilterObserver() override;

    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    using CGUIObserver::OnNotification;

    // The filtering itself; an empty filter shows everything.
    void ApplyFilter(const Qo_String& filter);

private:
    CGUIScrollView* m_pCatalogueView;
};

} // namespace qev

#endif
