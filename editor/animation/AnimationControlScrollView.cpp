/*
 * Replaces CGUIScrollView's reaction to ScrollToObject with an empty body and leaves the rest of
 * the scroll view's behaviour as it is.
 */
#include "AnimationControlScrollView.h"

AnimationControlScrollView::AnimationControlScrollView(CGUICompositeObject* pParent, float fX, float fY,
                                                       float fWidth, float fHeight, ObjectHandle_t objectID)
    : CGUIScrollView(pParent, fX, fY, fWidth, fHeight, objectID)
{
}

AnimationControlScrollView::~AnimationControlScrollView() = default;

void AnimationControlScrollView::ScrollToObject(CGUIObject* /*pObject*/)
{
}
