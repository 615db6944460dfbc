#ifndef MESSAGEBOXCMD_H
#define MESSAGEBOXCMD_H

#include "CGUICommand.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// A message with one button, run through the framework's command handler so
// that it never interrupts the code that reports it. The button's command (may
// be empty) runs when the box is closed. Until the editor's message-box
// dialog exists the box is the system's; where no display can show it, the
// title and the message go to the log as an "INFO: " line.
class MessageBoxCmd : public CGUICommand
{
public:
    // The standard images of the two icons the editor's boxes carry.
    static constexpr Qo_Int32 ERROR_ICON = 522;
    static constexpr Qo_Int32 WARNING_ICON = 521;

    // Queues a box with the icon, the title, the message and the editor's
    // usual button (text 6) without a command.
    static void Queue(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message);
    // The text of the editor's language file with that ID.
    static Qo_String Text(int iTextID);

    MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message,
                  const Qo_String& buttonText, NSmartPtr::SharedPtr<CGUICommand> pButtonCommand);
    ~MessageBoxCmd() override;

    void Do() override;

    Qo_Int32 GetIconImageID() const { return m_iIconImageID; }
    const Qo_String& GetTitle() const { return m_Title; }
    const Qo_String& GetMessage() const { return m_Message; }
    const Qo_String& GetButtonText() const { return m_ButtonText; }

private:
    Qo_Int32 m_iIconImageID;
    Qo_String m_Title;
    Qo_String m_Message;
    Qo_String m_ButtonText;
    NSmartPtr::SharedPtr<CGUICommand> m_pButtonCommand;
};

} // namespace qev

#endif
