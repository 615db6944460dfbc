#include "DockSplitBehaviour.h"

#include "CGUISplitContainer.h"
#include "QEVMouseCursorManager.h"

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

bool qev::DockSplitBehaviour::DoDrag(const float& /*fDx*/, const float& /*fDy*/, const float& fX, const float& fY)
{
    return ShowCursorAt(fX, fY);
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
