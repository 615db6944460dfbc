/*
 * Decorates a split container with a cursor that fits the pointer's position and with a limited
 * splitter drag. The mouse handlers all go through ShowCursorAt, which sets the cursor and reports
 * the event as not handled. DoDrag goes further: with an active splitter it clamps the pointer,
 * drags the container itself and then adjusts the nested split containers.
 */
#include "DockSplitBehaviour.h"

#include "CGUISplitContainer.h"
#include "DockingManager.h"
#include "QEVMouseCursorManager.h"

#include <algorithm>

qev::DockSplitBehaviour::DockSplitBehaviour(CGUISplitContainer* pContainer) : CGUIBehaviourDecorator(pContainer)
{
}

qev::DockSplitBehaviour::~DockSplitBehaviour() = default;

Qo_Int32 qev::DockSplitBehaviour::GetCursorAt(const float& fX, const float& fY) const
{
    const auto* pContainer = dynamic_cast<const CGUISplitContainer*>(GetAssociatedObject());
    if (pContainer == nullptr || !pContainer->IsOverSplitter(fX, fY))
        return QEVMouseCursorManager::CURSOR_ARROW;
    switch (pContainer->GetOrientation())
    {
    case CGUISplitContainer::VERTICAL:
        return QEVMouseCursorManager::CURSOR_SIZE_WE;
    case CGUISplitContainer::HORIZONTAL:
        return QEVMouseCursorManager::CURSOR_SIZE_NS;
    default:
        return QEVMouseCursorManager::CURSOR_ARROW;
    }
}

bool qev::DockSplitBehaviour::ShowCursorAt(const float& fX, const float& fY) const
{
    QEVMouseCursorManager::SetEditorCursor(GetCursorAt(fX, fY));
    return false;
}

bool qev::DockSplitBehaviour::DoButtonDown(const float& fX, const float& fY)
{
    return ShowCursorAt(fX, fY);
}

bool qev::DockSplitBehaviour::DoButtonUp(const float& fX, const float& fY)
{
    return ShowCursorAt(fX, fY);
}

bool qev::DockSplitBehaviour::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    // Uses the real pointer position, not the clamped one, and runs even when no splitter is being
    // dragged.
    ShowCursorAt(fX, fY);
    // The splitter follows the pointer only as far as the docked windows on
    // both sides keep their minimum sizes; those inside the panes follow.
    auto* pContainer = dynamic_cast<CGUISplitContainer*>(GetAssociatedObject());
    if (pContainer == nullptr || !pContainer->IsSplitterActive())
        return false;
    float fLow = 0.0f;
    float fHigh = 0.0f;
    DockingManager::SplitterRange(*pContainer, fLow, fHigh);
    const bool bSideBySide = pContainer->GetOrientation() == CGUISplitContainer::VERTICAL;
    const float fStart = bSideBySide ? pContainer->GetAbsXPos() : pContainer->GetAbsYPos();
    // Clamps relative to the container, then returns to absolute coordinates. With a start of 100,
    // a range of 50 to 300 and the pointer at 480, 380 becomes 300 and fAt is 400. std::clamp
    // requires that fLow is not above fHigh.
    const float fAt = std::clamp((bSideBySide ? fX : fY) - fStart, fLow, fHigh) + fStart;
    // Only the coordinate across the splitter is replaced; the other one and both deltas pass
    // through unchanged.
    pContainer->DoDrag(fDx, fDy, bSideBySide ? fAt : fX, bSideBySide ? fY : fAt);
    // Comes after the drag, which changes the pane sizes. A pane that is not a split container
    // arrives as null.
    DockingManager::KeepMinimumSizes(dynamic_cast<CGUISplitContainer*>(pContainer->GetFirstPane()));
    DockingManager::KeepMinimumSizes(dynamic_cast<CGUISplitContainer*>(pContainer->GetSecondPane()));
    // True, unlike the other handlers, because the container has already been dragged above.
    return true;
}

bool qev::DockSplitBehaviour::DoDragEnd(const float& fX, const float& fY)
{
    return ShowCursorAt(fX, fY);
}

bool qev::DockSplitBehaviour::DoMouseEnter(const float& fX, const float& fY)
{
    return ShowCursorAt(fX, fY);
}

bool qev::DockSplitBehaviour::DoMouseLeave(const float& fX, const float& fY)
{
    return ShowCursorAt(fX, fY);
}
