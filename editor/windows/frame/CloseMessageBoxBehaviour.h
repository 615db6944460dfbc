#ifndef CLOSEMESSAGEBOXBEHAVIOUR_H
#define CLOSEMESSAGEBOXBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"

namespace qev
{
class Window;

// The behaviour of every button of an editor message box: the button's own
// click runs first (and with it its command), then the box stops being
// modal at once and is deleted once the running callback has returned.
class CloseMessageBoxBehaviour : public CGUIBehaviourDecorator
{
public:
    CloseMessageBoxBehaviour(CGUIObject* pButton, Window* pMessageBox);
    ~CloseMessageBoxBehaviour() override;

    bool DoClick(const float& fX, const float& fY) override;

    Window* GetMessageBox() const { return m_pMessageBox; }

private:
    Window* m_pMessageBox;
};

} // namespace qev

#endif
