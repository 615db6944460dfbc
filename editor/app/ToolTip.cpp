/*
 * Keeps track of the hovered object and hides the window on each change of it. The pointer to that
 * object is not owned, so ForgetObject has to clear it before the object dies.
 */
#include "ToolTip.h"

#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"

qev::ToolTip::ToolTip(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, OBJECT_ID),
      m_uiDelay(DEFAULT_DELAY),
      m_pHoveredObject(nullptr),
      m_HoveredObjectID(0)
{
    SetInvisible(true);
}

qev::ToolTip::~ToolTip() = default;

void qev::ToolTip::SetHoveredObject(CGUIObject* pObject)
{
    if (pObject == nullptr)
        pObject = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetObjectUnderPointer();
    // The tip ignores itself, so a pointer resting on it does not replace the object it belongs
    // to.
    if (pObject == m_pHoveredObject || pObject == this)
        return;
    m_pHoveredObject = pObject;
    // With no object the last ID stays readable.
    if (pObject != nullptr)
        m_HoveredObjectID = pObject->GetObjectID();
    Hide();
}

void qev::ToolTip::SetDelay(Qo_UInt32 uiMilliseconds)
{
    m_uiDelay = uiMilliseconds;
    SetHoveredObject(nullptr);
}

void qev::ToolTip::ForgetObject(CGUIObject* pObject)
{
    if (pObject != nullptr && pObject == m_pHoveredObject)
        m_pHoveredObject = nullptr;
}

void qev::ToolTip::Hide()
{
    SetInvisible(true);
}
