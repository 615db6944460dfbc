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

    // Called once each, in this order, by the attribute vocabulary's set-up
    // at start-up: the first builds the control templates (while the
    // framework's standard images are switched on), the second the visible
    // catalogue from them.
    void CreateStandardTemplates();
    void CreateControlList();
};

} // namespace qev

#endif
