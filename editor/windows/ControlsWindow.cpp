#include "ControlsWindow.h"

qev::ControlsWindow::ControlsWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateDockableMainObject(false);
}

qev::ControlsWindow::~ControlsWindow() = default;

// The catalogue comes with the window's own contents; until then there are no
// templates to build and nothing to show.
void qev::ControlsWindow::CreateStandardTemplates()
{
}

void qev::ControlsWindow::CreateControlList()
{
}
