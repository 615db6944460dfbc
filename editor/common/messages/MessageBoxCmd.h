#ifndef MESSAGEBOXCMD_H
#define MESSAGEBOXCMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"
#include "NSmartPtrSharedPtr.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "ReservedObjectIDs.h"

#include <functional>
#include <memory>
#include <vector>

namespace qev
{
class Window;

// The editor's one way of telling the user something or asking a question:
// a modal editor window with an icon, a title, a message and one to three
// buttons, centred on the editor window. It is queued through the
// framework's command handler, so it never interrupts the code that reports
// it; its Do builds the box. Nothing waits for the answer: the pressed
// button's command (may be empty) runs once the box has gone. Escape and the
// title bar's close button end the box as well, without running a command.
// Where the editor has no main window (the command-line export) the title and
// the message go to the log as an "INFO: " line and no command runs.
//
// Titles, messages and labels are literal texts or text IDs of the editor's
// language file (a text ID other than 0 wins); texts by ID are looked up when
// the box is built. Button slot 0 is the first button, placed rightmost.
class MessageBoxCmd : public CGUICommand
{
public:
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

    // One button by its text ID and the command it runs after closing the
    // box (empty: it only closes it).
    struct Button_t
    {
        Qo_Int32 iTextID;
        Command_t pCommand;
    };
    // Stands in for the box, for tests that answer without a window: gives
    // the slot of the button that answers, -1 for none.
    using Presenter_t = std::function<int(const MessageBoxCmd&)>;
    static void SetPresenter(Presenter_t presenter);
    static void ResetPresenter();
    // Whether a box reaches someone: a presenter stands in, or the editor
    // has a main window, whose main loop shows the queued box. Code that
    // waits for an answer asks nobody otherwise.
    static bool CanAsk();

    // What builds the box on screen. The model only queues boxes; the
    // editor's interface, which owns the windows, registers the one view
    // when it starts. Without a view a box is logged like one that nobody
    // can see.
    class View
    {
    public:
        virtual ~View() = default;
        // Builds and shows the box's window; the box's buttons answer it.
        virtual void Show(MessageBoxCmd& box) = 0;
    };
    // The view is not owned; null takes it away.
    static void SetView(View* pView);

    // The standard images of the editor's three message icons.
    static constexpr Qo_Int32 WARNING_ICON = 521;
    static constexpr Qo_Int32 ERROR_ICON = 522;
    static constexpr Qo_Int32 QUESTION_ICON = 523;
    // The label of the editor's OK buttons.
    static constexpr Qo_Int32 OK_TEXT_ID = 6;
    static constexpr int BUTTON_SLOTS = 3;
    // The object IDs of a shown box, by which a remote client finds it (the
    // box is announced to it like the editor's other windows): its window,
    // its message and the button of each slot (BOX_BUTTON_ID + slot). The
    // box in front has these; each box beneath it has its own, BOX_ID_STRIDE
    // further on per place below the front, down to the deepest box that
    // BOX_STACK_IDS leaves room for (deeper ones have none until the boxes
    // above them close). They lie far beyond the IDs that the editor's own
    // windows use, among the ones that a project's numbering passes over.
    static constexpr ObjectHandle_t BOX_WINDOW_ID = EDITOR_RESERVED_FIRST_OBJECT_ID;
    static constexpr ObjectHandle_t BOX_MESSAGE_ID = BOX_WINDOW_ID + 1;
    static constexpr ObjectHandle_t BOX_BUTTON_ID = BOX_MESSAGE_ID + 1;
    static constexpr ObjectHandle_t BOX_ID_STRIDE = 2 + BUTTON_SLOTS;
    static constexpr int BOX_STACK_IDS = EDITOR_RESERVED_OBJECT_ID_COUNT / BOX_ID_STRIDE;
    static_assert(BOX_STACK_IDS >= 2 && BOX_STACK_IDS * BOX_ID_STRIDE <= EDITOR_RESERVED_OBJECT_ID_COUNT,
                  "every object ID of a box is one that no project is given");
    // The window ID of the box that lies iDepth places below the front one.
    static constexpr ObjectHandle_t BoxWindowID(int iDepth) { return BOX_WINDOW_ID + iDepth * BOX_ID_STRIDE; }

    // Queues a box with the icon, the title, the message and the editor's
    // usual button (text 6) without a command.
    static void Queue(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message);
    // The text of the editor's language file with that ID.
    static Qo_String Text(int iTextID);

    // Literal title and message with up to three literal labels.
    MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message, const Qo_String& label1,
                  const Qo_String& label2, const Qo_String& label3, Command_t pCommand1, Command_t pCommand2,
                  Command_t pCommand3);
    // Literal title and message with one literal label.
    MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message, const Qo_String& label,
                  Command_t pCommand);
    // Literal title and message with one label by text ID.
    MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message, Qo_Int32 iLabelTextID,
                  Command_t pCommand);
    // Title, message and up to three labels by text ID.
    MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID, Qo_Int32 iLabel1TextID,
                  Qo_Int32 iLabel2TextID, Qo_Int32 iLabel3TextID, Command_t pCommand1, Command_t pCommand2,
                  Command_t pCommand3);
    // Title, message and two labels by text ID.
    MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID, Qo_Int32 iLabel1TextID,
                  Qo_Int32 iLabel2TextID, Command_t pCommand1, Command_t pCommand2);
    // Title, message and one label by text ID.
    MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID, Qo_Int32 iLabelTextID,
                  Command_t pCommand);
    // Title and label by text ID, the message made at run time.
    MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, const Qo_String& message, Qo_Int32 iLabelTextID,
                  Command_t pCommand);
    // Shorthands for a question: the buttons by text ID in their slot order
    // (at most three are taken).
    MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID,
                  const std::vector<Button_t>& buttons);
    MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, const Qo_String& message,
                  const std::vector<Button_t>& buttons);
    MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message,
                  const std::vector<Button_t>& buttons);
    ~MessageBoxCmd() override;

    // Builds and shows the box (each run a new one); with a presenter the
    // presenter answers at once, without a main window the box is logged.
    void Do() override;

    Qo_Int32 GetIconImageID() const { return m_iIconImageID; }
    // The texts as the box shows them.
    Qo_String GetTitle() const;
    Qo_String GetMessage() const;
    // A slot holds a button when it has a text ID or a label.
    bool HasButton(int iSlot) const;
    int GetButtonCount() const;
    Qo_String GetButtonLabel(int iSlot) const;
    // The label of the first button.
    Qo_String GetButtonText() const { return GetButtonLabel(0); }
    // The buttons there are, in slot order; 0 as text ID for a literal
    // label.
    std::vector<Button_t> GetButtons() const;

    // After Do: the box was shown (or logged).
    bool WasShown() const { return m_pAnswer->bShown; }
    // A button was pressed, the box was closed without one, the presenter
    // answered or nobody could see the box.
    bool IsAnswered() const { return m_pAnswer->bAnswered; }
    // The slot of the button that ended the box, -1 for none.
    int GetChosenButton() const { return m_pAnswer->iChosen; }

    // The box's window that Do built last; null before, for a presented or
    // logged box, and once the box has gone. Defined with the view, which
    // knows the editor's windows.
    Window* GetWindow() const;

private:
    // The window builder fills the box's window slot and answers through
    // the shared answer.
    friend class MessageBoxWindowBuilder;

    struct Answer_t
    {
        bool bShown = false;
        bool bAnswered = false;
        int iChosen = -1;
    };

    // One button slot: a label or a text ID (which wins), and its command.
    struct Slot_t
    {
        Qo_String label;
        Qo_Int32 iTextID = 0;
        Command_t pCommand;
    };

    // Every form comes here; at most three slots are taken.
    MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, Qo_Int32 iTitleTextID, const Qo_String& message,
                  Qo_Int32 iMessageTextID, const std::vector<Slot_t>& slots);
    static std::vector<Slot_t> Slots(const std::vector<Button_t>& buttons);
    Qo_String Resolved(const Qo_String& text, Qo_Int32 iTextID) const;

    Qo_Int32 m_iIconImageID;
    Qo_String m_Title;
    Qo_Int32 m_iTitleTextID;
    Qo_String m_Message;
    Qo_Int32 m_iMessageTextID;
    Slot_t m_Slots[BUTTON_SLOTS];
    // Shared with the box's buttons, which may outlive the command.
    std::shared_ptr<Answer_t> m_pAnswer;
    // The last window built; made by Do, on the GUI thread, where such
    // pointers live (the constructors may run on any thread).
    std::unique_ptr<CSafeGUIObjectPtr> m_pWindow;
};

} // namespace qev

#endif
