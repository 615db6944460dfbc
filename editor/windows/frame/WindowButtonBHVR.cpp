/*
 * Keeps the window and dialog ID for the derived button behaviours and answers true to drags
 * without acting on them, so they do not reach the bar.
 */
#include "WindowButtonBHVR.h"

qev::WindowButtonBHVR::WindowButtonBHVR(CGUIObject* pButton, const ObjectHandle_t& dialogID, Window* pWindow)
    : CGUIBehaviourDecorator(pButton), m_DialogID(dialogID), m_pWindow(pWindow)
{
}

qev::WindowButtonBHVR::~WindowButtonBHVR() = default;

bool qev::WindowButtonBHVR::DoDrag(const float& /*fDx*/, const float& /*fDy*/, const float& /*fX*/,
                                   const float& /*fY*/)
{
    return true;
}

bool qev::WindowButtonBHVR::DoDragEnd(const float& /*fX*/, const float& /*fY*/)
{
    return true;
}
