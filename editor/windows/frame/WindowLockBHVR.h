#ifndef WINDOWLOCKBHVR_H
#define WINDOWLOCKBHVR_H

#include "WindowButtonBHVR.h"

namespace qev
{

// The behaviour of a title bar's lock box: a click or a double click
// turns the window's lock on or off. The window builds its bar anew,
// which deletes this behaviour with the old lock box: nothing of it
// is touched after the change, and the answer lets the click go on
// (the new box already shows the new state).
class WindowLockBHVR : public WindowButtonBHVR
{
public:
    WindowLockBHVR(CGUIObject* pButton, const ObjectHandle_t& dialogID, Window* pWindow);
    ~WindowLockBHVR() override;

    bool DoClick(const float& fX, const float& fY) override;
    bool DoDoubleClick(const float& fX, const float& fY) override;
};

} // namespace qev

#endif
