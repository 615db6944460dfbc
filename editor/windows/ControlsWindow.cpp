#include "ControlsWindow.h"

qev::ControlsWindow::ControlsWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateDockableMainObject(false);
}

qev::ControlsWindow::~ControlsWindow() = default;
