/*
 * Sends a click to the window itself for dialog ID 0, and otherwise to the dialog manager, which
 * finds the window by its ID.
 */
#include "WindowMaximizeBHVR.h"

#include "CGUI.h"
#include "DialogManager.h"
#include "MyGUI.h"
#include "Window.h"

qev::WindowMaximizeBHVR::WindowMaximizeBHVR(CGUIObject* pButton, const ObjectHandle_t& dialogID, Window* pWindow)
    : WindowButtonBHVR(pButton, dialogID, pWindow)
{
}

qev::WindowMaximizeBHVR::~WindowMaximizeBHVR() = default;

bool qev::WindowMaximizeBHVR::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    if (GetDialogID() == 0)
    {
        if (GetWindow() != nullptr)
            GetWindow()->Maximize();
    }
    else if (auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
    {
        pEditor->GetDialogManager()->MaximizeDialog(GetDialogID());
    }
    // The click counts as handled even if there was no window, or the running application is not a
    // MyGUI.
    return true;
}

bool qev::WindowMaximizeBHVR::DoDoubleClick(const float& fX, const float& fY)
{
    return DoClick(fX, fY);
}
