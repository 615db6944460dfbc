#ifndef QEV_CONTROLSWINDOW_H
#define QEV_CONTROLSWINDOW_H

#include "Dialog.h"

namespace qev
{

// The tool window that offers the controls to place on the canvas. So far it is its window frame,
// shown at once; the controls come with the window's own contents.
class ControlsWindow : public Dialog
{
public:
    ControlsWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& dialogID);
    ~ControlsWindow() override;
};

} // namespace qev

#endif
