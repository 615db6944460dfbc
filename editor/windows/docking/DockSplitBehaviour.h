#ifndef DOCKSPLITBEHAVIOUR_H
#define DOCKSPLITBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"

class CGUISplitContainer;

namespace qev
{

// Sits on every split container of the docking tree and shows the resize
// cursor while the pointer is over its splitter: left-right for panes side
// by side, up-down for panes one above the other, the arrow elsewhere. It
// consumes nothing, so the container drags its splitter as ever.
class DockSplitBehaviour : public CGUIBehaviourDecorator
{
public:
    explicit DockSplitBehaviour(CGUISplitContainer* pContainer);
    ~DockSplitBehaviour() override;

    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoButtonUp(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoMouseEnter(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;

    // The cursor index for the absolute point (QEVMouseCursorManager's
    // table); the arrow without a split container.
    Qo_Int32 GetCursorAt(const float& fX, const float& fY) const;

private:
    bool ShowCursorAt(const float& fX, const float& fY) const;
};

} // namespace qev

#endif
