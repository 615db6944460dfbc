#ifndef WINDOWBUTTONBHVR_H
#define WINDOWBUTTONBHVR_H

#include "CGUIBehaviourDecorator.h"
#include "ObjectHandle_t.h"
#include "Qo_Types.h"

namespace qev
{
class Window;

// The base of the behaviours of a title bar's buttons: each knows the window
// and the dialog ID it acts for (0 for a window that is not registered as an
// editor dialog). A drag that starts on a button is swallowed, so the window
// never moves from its buttons.
class WindowButtonBHVR : public CGUIBehaviourDecorator
{
public:
    WindowButtonBHVR(CGUIObject* pButton, const ObjectHandle_t& dialogID, Window* pWindow);
    ~WindowButtonBHVR() override;

    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;

    ObjectHandle_t GetDialogID() const { return m_DialogID; }
    Window* GetWindow() const { return m_pWindow; }

private:
    ObjectHandle_t m_DialogID;
    Window* m_pWindow;
};

} // namespace qev

#endif
