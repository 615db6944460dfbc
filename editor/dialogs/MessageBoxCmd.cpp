#include "MessageBoxCmd.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "Qo_MessageBox.h"

#include <memory>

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
    const std::unique_ptr<char[]> pTitle(m_Title.ToUTF8Copy());
    const std::unique_ptr<char[]> pMessage(m_Message.ToUTF8Copy());
    if (!Qo_ShowMessageBox(pTitle ? pTitle.get() : "", pMessage ? pMessage.get() : ""))
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", m_Title + ": " + m_Message + "\n", "", "");
    if (m_pButtonCommand.Get() != nullptr)
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(m_pButtonCommand);
}
