#include "CGUIAnimatable.h"

#include "CGUIComponentRegistry.h"
#include "CGUITimer.h"

namespace
{
// The timer that holds clients, or null when none exists. Asking must not
// create one: a client destroyed at shut-down, after the services are gone,
// has nothing to leave.
CGUITimer* ExistingTimer()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    return pRegistry->HasTimer() ? pRegistry->GetTimer() : nullptr;
}
} // namespace

CGUIAnimatable::~CGUIAnimatable()
{
    CGUITimer* pTimer = ExistingTimer();
    if (pTimer != nullptr && pTimer->HasCallback(this))
        pTimer->RemoveCallback(this);
}

void CGUIAnimatable::DoAnimate(const float&)
{
}

void CGUIAnimatable::StartAnimation()
{
}

void CGUIAnimatable::StopAnimation()
{
}

bool CGUIAnimatable::IsAnimating() const
{
    const CGUITimer* pTimer = ExistingTimer();
    return pTimer != nullptr && pTimer->HasCallback(this);
}
