#include "CloseMessageBoxBehaviour.h"

#include "CGUIEventHandler.h"
#include "CGUIServices.h"
#include "DeleteWindowCmd.h"
#include "Window.h"

qev::CloseMessageBoxBehaviour::CloseMessageBoxBehaviour(CGUIObject* pButton, Window* pMessageBox)
    : CGUIBehaviourDecorator(pButton), m_pMessageBox(pMessageBox)
{
}

qev::CloseMessageBoxBehaviour::~CloseMessageBoxBehaviour() = default;

bool qev::CloseMessageBoxBehaviour::DoClick(const float& fX, const float& fY)
{
    if (CGUIObject* pButton = GetAssociatedObject())
        pButton->DoClick(fX, fY);
    if (m_pMessageBox != nullptr)
    {
        Registry()->GetEventHandler()->RemoveModalDialog(m_pMessageBox);
        // Deleting the box here would delete this behaviour while it runs.
        DeleteWindowCmd::Queue(m_pMessageBox);
    }
    return true;
}
