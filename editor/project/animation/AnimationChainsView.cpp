/*
 * Looks the animation window up by its fixed ID; an object of another type gives null.
 */
#include "AnimationChainsView.h"

#include "CGUI.h"

qev::AnimationChainsView* qev::AnimationChainsView::Find()
{
    CGUI* pApplication = CGUI::GetInstance();
    CGUIObject* pView = pApplication != nullptr ? pApplication->GetObjectByID(VIEW_ID, false) : nullptr;
    return dynamic_cast<AnimationChainsView*>(pView);
}
