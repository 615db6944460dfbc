#ifndef ANIMATIONCONTROLSCROLLVIEW_H
#define ANIMATIONCONTROLSCROLLVIEW_H

#include "CGUIScrollView.h"

// The scroll view of the animation editor's lists. The lists scroll in step
// with each other and with the timeline range, so this view never scrolls
// by itself to bring a child into view (a row that takes the focus, say):
// only its scroll bars and its owner move it.
class AnimationControlScrollView : public CGUIScrollView
{
public:
    AnimationControlScrollView(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                               ObjectHandle_t objectID);
    AnimationControlScrollView(const AnimationControlScrollView&) = delete;
    AnimationControlScrollView& operator=(const AnimationControlScrollView&) = delete;
    ~AnimationControlScrollView() override;

    // Does nothing.
    void ScrollToObject(CGUIObject* pObject) override;
};

#endif
