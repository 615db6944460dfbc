/*
 * Passes a click on to the window directly when the dialog ID is 0, and by ID through the dialog
 * manager when it is not.
 */
#include "WindowMinimizeBHVR.h"

#include "CGUI.h"
#include "DialogManager.h"
#include "MyGUI.h"
#include "Window.h"

qev::WindowMinimizeBHVR::WindowMinimizeBHVR(CGUIObject* pButton, const ObjectHandle_t& dialogID, Window* pWindow)
    : WindowButtonBHVR(pButton, dialogID, pWindow)
{
}

qev::WindowMinimizeBHVR::~WindowMinimizeBHVR() = default;

bool qev::WindowMinimizeBHVR::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    if (GetDialogID() == 0)
    {
        if (GetWindow() != nullptr)
            GetWindow()->Minimize();
    }
    else if (auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
    {
        pEditor->GetDialogManager()->MinimizeDialog(GetDialogID());
    }
    // Also true when nothing could be minimised, for lack of a window or of a MyGUI instance.
    return true;
}

bool qev::WindowMinimizeBHVR::DoDoubleClick(const float& fX, const float& fY)
{
    return DoClick(fX, fY);
}
