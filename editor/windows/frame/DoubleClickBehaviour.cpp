/*
 * Turns a double click into a click on the object with the stored ID, if it exists, and returns
 * false so the double click itself still counts as unhandled.
 */
#include "DoubleClickBehaviour.h"

#include "CGUI.h"
#include "TabFocusingBHVR.h"

qev::DoubleClickBehaviour::DoubleClickBehaviour(CGUIObject* pObject, const Qo_Int32& targetObjectID)
    : CGUIBehaviourDecorator(pObject), m_TargetObjectID(targetObjectID)
{
}

qev::DoubleClickBehaviour::~DoubleClickBehaviour() = default;

bool qev::DoubleClickBehaviour::DoDoubleClick(const float& /*fX*/, const float& /*fY*/)
{
    if (CGUI* pRoot = CGUI::GetInstance())
        TabFocusingBHVR::ClickObject(pRoot->GetObjectByID(m_TargetObjectID, false));
    return false;
}
