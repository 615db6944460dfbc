#include "CGUIAnimationObserver.h"

#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"

CGUIAnimationObserver::~CGUIAnimationObserver()
{
    // Without a handler no animation is registered that could hold this
    // observer; asking would create a handler anew, also after the shut-down.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasAnimationHandler())
        pRegistry->GetAnimationHandler()->RemoveObserver(this);
}
