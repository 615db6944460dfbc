#ifndef WINDOWMINIMIZEBHVR_H
#define WINDOWMINIMIZEBHVR_H

#include "WindowButtonBHVR.h"

namespace qev
{

// The behaviour of a title bar's minimise button: a click or a double click
// toggles the window's minimised state, through the dialog registry
// for a registered window.
class WindowMinimizeBHVR : public WindowButtonBHVR
{
public:
    WindowMinimizeBHVR(CGUIObject* pButton, const ObjectHandle_t& dialogID, Window* pWindow);
    ~WindowMinimizeBHVR() override;

    bool DoClick(const float& fX, const float& fY) override;
    bool DoDoubleClick(const float& fX, const float& fY) override;
};

} // namespace qev

#endif
