#include "CloseMessageBoxBehaviour.h"

#include "CGUIEventHandler.h"
#include "CGUIServices.h"
#include "DeleteWindowCmd.h"
#include "Window.h"

#include <utility>

qev::CloseMessageBoxBehaviour::CloseMessageBoxBehaviour(CGUIObject* pButton, Window* pMessageBox,
                                                        std::function<void()> onClosed)
    : CGUIBehaviourDecorator(pButton), m_pMessageBox(pMessageBox), m_OnClosed(std::move(onClosed))
{
}

qev::CloseMessageBoxBehaviour::~CloseMessageBoxBehaviour() = default;

bool qev::CloseMessageBoxBehaviour::DoClick(const float& fX, const float& fY)
{
    Window* pBox = m_pMessageBox;
    // One click ends the box: a second one before the deletion (a double
    // click) neither notifies nor runs the command again.
    if (pBox == nullptr || pBox->IsInvisible())
        return true;
    Registry()->GetEventHandler()->RemoveModalDialog(pBox);
    pBox->SetInvisible(true);
    // Deleting the box here would delete this behaviour while it runs; the
    // deletion is queued before the button's command, which so finds the
    // box gone.
    DeleteWindowCmd::Queue(pBox);
    if (m_OnClosed)
        m_OnClosed();
    if (CGUIObject* pButton = GetAssociatedObject())
        pButton->DoClick(fX, fY);
    return true;
}
