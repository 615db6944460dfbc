#ifndef WINDOWMAXIMIZEBHVR_H
#define WINDOWMAXIMIZEBHVR_H

#include "WindowButtonBHVR.h"

namespace qev
{

// The behaviour of a title bar's maximise button: a click or a double click
// toggles the window between maximised and its normal size, through
// the dialog registry for a registered window.
class WindowMaximizeBHVR : public WindowButtonBHVR
{
public:
    WindowMaximizeBHVR(CGUIObject* pButton, const ObjectHandle_t& dialogID, Window* pWindow);
    ~WindowMaximizeBHVR() override;

    bool DoClick(const float& fX, const float& fY) override;
    bool DoDoubleClick(const float& fX, const float& fY) override;
};

} // namespace qev

#endif
