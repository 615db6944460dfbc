#ifndef QEV_ANIMATIONWINDOW_H
#define QEV_ANIMATIONWINDOW_H

#include "Dialog.h"

namespace qev
{

// The tool window that edits the animations on their timeline. So far it is its window frame,
// shown at once; the controls come with the window's own contents.
class AnimationWindow : public Dialog
{
public:
    AnimationWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& dialogID);
    ~AnimationWindow() override;
};

} // namespace qev

#endif
