#include "WindowLockBHVR.h"

#include "Window.h"

qev::WindowLockBHVR::WindowLockBHVR(CGUIObject* pButton, const ObjectHandle_t& dialogID, Window* pWindow)
    : WindowButtonBHVR(pButton, dialogID, pWindow)
{
}

qev::WindowLockBHVR::~WindowLockBHVR() = default;

bool qev::WindowLockBHVR::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    Window* pWindow = GetWindow();
    if (pWindow != nullptr)
        pWindow->SetLocked(!pWindow->IsLocked());
    // This behaviour may be gone now, with the lock box the bar rebuilt.
    return false;
}

bool qev::WindowLockBHVR::DoDoubleClick(const float& fX, const float& fY)
{
    return DoClick(fX, fY);
}
