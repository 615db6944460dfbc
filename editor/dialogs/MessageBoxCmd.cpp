/*
 * Shows a message in the system's box and then hands an optional follow-up command to the command
 * handler. Queue() is the short way for boxes that only inform: it fills in the usual button text
 * and an empty command.
 */
#include "MessageBoxCmd.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "CGUITrace.h"
#include "Qo_MessageBox.h"

#include <memory>

namespace
{
// The button of every box that only informs.
constexpr int BUTTON_TEXT_ID = 6;
} // namespace

void qev::MessageBoxCmd::Queue(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
        new MessageBoxCmd(iIconImageID, title, message, Text(BUTTON_TEXT_ID), NSmartPtr::SharedPtr<CGUICommand>())));
}

Qo_String qev::MessageBoxCmd::Text(int iTextID)
{
    return CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(iTextID);
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message,
                                  const Qo_String& buttonText, NSmartPtr::SharedPtr<CGUICommand> pButtonCommand)
    : CGUICommand(0, 0, true),
      m_iIconImageID(iIconImageID),
      m_Title(title),
      m_Message(message),
      m_ButtonText(buttonText),
      m_pButtonCommand(pButtonCommand)
{
    SetTagName(Qo_String("MessageBoxCmd"));
}

qev::MessageBoxCmd::~MessageBoxCmd() = default;

void qev::MessageBoxCmd::Do()
{
    // The arrays take ownership of the UTF-8 copies and free them when Do() ends. A null copy is
    // replaced by an empty string in the call below.
    const std::unique_ptr<char[]> pTitle(m_Title.ToUTF8Copy());
    const std::unique_ptr<char[]> pMessage(m_Message.ToUTF8Copy());
    if (!Qo_ShowMessageBox(pTitle ? pTitle.get() : "", pMessage ? pMessage.get() : ""))
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", m_Title + ": " + m_Message + "\n", "", "");
    // Runs whether the box was shown or the message went to the log, so the follow-up does not
    // depend on a display.
    if (m_pButtonCommand.Get() != nullptr)
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(m_pButtonCommand);
}
