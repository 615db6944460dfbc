/*
 * Turns a click on a tab button into a change of page: child i of the client area stays visible
 * only if i equals the stored index, so index and child order must agree.
 */
#include "CGUITabItemBehaviour.h"

#include "CGUITabClientArea.h"

CGUITabItemBehaviour::CGUITabItemBehaviour(CGUITabClientArea* pClientArea, unsigned uiTabIndex)
    : CGUIBehaviourDecorator(nullptr), m_pClientArea(pClientArea), m_uiTabIndex(uiTabIndex)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUITabItemBehaviour");
    SetClassTagName(ClassTagName);
}

bool CGUITabItemBehaviour::DoClick(const float&, const float&)
{
    if (m_pClientArea == nullptr)
        return false;
    for (Qo_UInt32 i = 0; i < m_pClientArea->GetChildCount(); ++i)
        m_pClientArea->GetChild(i)->SetInvisible(i != m_uiTabIndex);
    return false;
}
