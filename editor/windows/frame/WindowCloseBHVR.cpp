/*
 * Turns a click on the close button into closing or deleting its window; without a window the
 * click still counts as handled.
 */
#include "WindowCloseBHVR.h"

#include "CGUIServices.h"
#include "DeleteWindowCmd.h"
#include "Window.h"

qev::WindowCloseBHVR::WindowCloseBHVR(CGUIObject* pButton, const ObjectHandle_t& dialogID, Window* pWindow)
    : WindowButtonBHVR(pButton, dialogID, pWindow)
{
}

qev::WindowCloseBHVR::~WindowCloseBHVR() = default;

bool qev::WindowCloseBHVR::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    Window* pWindow = GetWindow();
    if (pWindow == nullptr)
        return true;
    // Deletion is queued because this behaviour belongs to a button of that very window.
    if (GetDialogID() == 0)
        DeleteWindowCmd::Queue(pWindow);
    else
        pWindow->Close();
    return true;
}

bool qev::WindowCloseBHVR::DoDoubleClick(const float& fX, const float& fY)
{
    return DoClick(fX, fY);
}
