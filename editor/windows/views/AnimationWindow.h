#ifndef QEV_ANIMATIONWINDOW_H
#define QEV_ANIMATIONWINDOW_H

#include "Dialog.h"

namespace qev
{

class AnimationView;

// The tool window that hosts the animation editor's view. It is made hidden
// (the stored settings or a command show it) at least at its minimum size,
// and ties the view's animation selection to the attribute model and the
// view's selection, both ways, to the canvas's selection pane.
class AnimationWindow : public Dialog
{
public:
    static constexpr Qo_Int32 TITLE_TEXT = 239;
    static constexpr float MIN_WIDTH = 850.0f;
    static constexpr float MIN_HEIGHT = 350.0f;
    // The view leaves this much of the client area's height free.
    static constexpr float VIEW_BOTTOM_SPACE = 2.0f;

    AnimationWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& dialogID);
    ~AnimationWindow() override;

    // Closed, the window shows no preview: a play or a recording ends, and
    // the animated objects show their design values.
    void OnHide() override;

    // Owned by the object tree; null when the window has no client area.
    AnimationView* GetAnimationView() const { return m_pView; }

private:
    // The window takes at least its minimum size, on its parent where it fits.
    void GrowToMinimumSize();

    AnimationView* m_pView;
};

} // namespace qev

#endif
