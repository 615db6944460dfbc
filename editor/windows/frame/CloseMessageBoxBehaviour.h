#ifndef CLOSEMESSAGEBOXBEHAVIOUR_H
#define CLOSEMESSAGEBOXBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"

#include <functional>

namespace qev
{
class Window;

// The behaviour of every button of an editor message box, and of its title
// bar's close button: the box stops being modal and disappears at once and
// is deleted once the running callback has returned; then the button's own
// click hands its command (if any) to the command handler, so the command
// runs after the box has gone. The optional notice tells the box's owner
// which button ended it.
class CloseMessageBoxBehaviour : public CGUIBehaviourDecorator
{
public:
    CloseMessageBoxBehaviour(CGUIObject* pButton, Window* pMessageBox, std::function<void()> onClosed = {});
    ~CloseMessageBoxBehaviour() override;

    bool DoClick(const float& fX, const float& fY) override;

    Window* GetMessageBox() const { return m_pMessageBox; }

private:
    Window* m_pMessageBox;
    std::function<void()> m_OnClosed;
};

} // namespace qev

#endif
