#ifndef MESSAGEBOXCMD_H
#define MESSAGEBOXCMD_H

#include "CGUICommand.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <functional>
#include <vector>

namespace qev
{

// A message with one button, or a question with two or three, run through
// the framework's command handler so that it never interrupts the code that
// reports it. The chosen button's command (may be empty) runs when the box is
// closed. Until the editor's message-box
// dialog exists the box is the system's; where no display can show it, the
// title and the message go to the log as an "INFO: " line.
class MessageBoxCmd : public CGUICommand
{
public:
    // One button of a box that asks: its text ID and the command it runs
    // after closing the box (empty: it only closes it).
    struct Button_t
    {
        Qo_Int32 iTextID;
        NSmartPtr::SharedPtr<CGUICommand> pCommand;
    };
    // Shows a box and gives the index of the button that closed it, -1 for
    // none. The one that shows the system's box can be replaced, so that a
    // test answers the question.
    using Presenter_t = std::function<int(const MessageBoxCmd&)>;
    static void SetPresenter(Presenter_t presenter);
    static void ResetPresenter();
    // Whether a box that asks reaches someone: a presenter stands in, or the
    // editor has a main window, whose main loop runs the queued box. Code
    // that waits for an answer asks nobody otherwise.
    static bool CanAsk();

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
    // A box that asks, with two or three buttons in their order; title and
    // message are text IDs of the editor's language file.
    MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID,
                  const std::vector<Button_t>& buttons);
    // The same with a message made at run time.
    MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, const Qo_String& message,
                  const std::vector<Button_t>& buttons);
    ~MessageBoxCmd() override;

    // Shows the box; the command of the button that closed it runs. A box
    // that asks and that nobody can see (no display) is logged and runs
    // none of its commands.
    void Do() override;

    Qo_Int32 GetIconImageID() const { return m_iIconImageID; }
    const Qo_String& GetTitle() const { return m_Title; }
    const Qo_String& GetMessage() const { return m_Message; }
    const Qo_String& GetButtonText() const { return m_ButtonText; }
    // Empty for a box with one button.
    const std::vector<Button_t>& GetButtons() const { return m_Buttons; }
    // After Do: the box was shown, and the index of the button that closed
    // it, -1 for none (as when nobody could see it).
    bool WasShown() const { return m_bShown; }
    int GetChosenButton() const { return m_iChosenButton; }

private:
    static int ShowSystemBox(const MessageBoxCmd& box);

    Qo_Int32 m_iIconImageID;
    Qo_String m_Title;
    Qo_String m_Message;
    Qo_String m_ButtonText;
    NSmartPtr::SharedPtr<CGUICommand> m_pButtonCommand;
    std::vector<Button_t> m_Buttons;
    bool m_bShown = false;
    int m_iChosenButton = -1;
};

} // namespace qev

#endif
