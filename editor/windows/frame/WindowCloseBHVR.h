#ifndef WINDOWCLOSEBHVR_H
#define WINDOWCLOSEBHVR_H

#include "WindowButtonBHVR.h"

namespace qev
{

// The behaviour of a title bar's close button: a click or a double click
// hides a registered window; deletes a window that is not registered
// (dialog ID 0) once the running callback has returned.
class WindowCloseBHVR : public WindowButtonBHVR
{
public:
    WindowCloseBHVR(CGUIObject* pButton, const ObjectHandle_t& dialogID, Window* pWindow);
    ~WindowCloseBHVR() override;

    bool DoClick(const float& fX, const float& fY) override;
    bool DoDoubleClick(const float& fX, const float& fY) override;
};

} // namespace qev

#endif
