/*
 * Describes a message box as a command and shows it when the command runs. The public constructors
 * all lead to one that stores up to BUTTON_SLOTS slots, each with a label or text ID and a
 * command. Do first resets the shared answer, then takes one of three ways: an installed presenter
 * chooses at once, a view shows the box, or, where nobody can be asked, the text is logged and the
 * answer closed without a choice. Presenter and view are program-wide and have to be set before Do
 * runs to have an effect on it.
 */
#include "MessageBoxCmd.h"

#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"

#include <string>
#include <utility>

namespace
{
// A static inside the function exists from its first use, so a presenter can be set at any point
// of the program's start.
qev::MessageBoxCmd::Presenter_t& MessageBoxPresenter()
{
    static qev::MessageBoxCmd::Presenter_t presenter;
    return presenter;
}

// Returns a reference to the pointer itself, so that SetView can assign through it.
qev::MessageBoxCmd::View*& MessageBoxView()
{
    static qev::MessageBoxCmd::View* pView = nullptr;
    return pView;
}
} // namespace

void qev::MessageBoxCmd::SetPresenter(Presenter_t presenter)
{
    MessageBoxPresenter() = std::move(presenter);
}

void qev::MessageBoxCmd::SetView(View* pView)
{
    // Only the pointer is kept and nothing here deletes the view, so it must outlive its use by Do
    // or be replaced by null first.
    MessageBoxView() = pView;
}

void qev::MessageBoxCmd::ResetPresenter()
{
    MessageBoxPresenter() = nullptr;
}

// A presenter is enough by itself, without any window. Otherwise the registry must have a graphics
// environment, which is checked before it is fetched, and that environment a window handle.
bool qev::MessageBoxCmd::CanAsk()
{
    if (MessageBoxPresenter())
        return true;
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    return pRegistry->HasGfxEnv() && pRegistry->GetGfxEnv()->GetWindowHandle() != nullptr;
}

void qev::MessageBoxCmd::Queue(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message)
{
    // The box has a single OK button with an empty command, so answering it starts nothing
    // further.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
        Command_t(new MessageBoxCmd(iIconImageID, title, message, OK_TEXT_ID, Command_t())));
}

Qo_String qev::MessageBoxCmd::Text(int iTextID)
{
    return CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(iTextID);
}

// --- the forms --------------------------------------------------------------------

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, Qo_Int32 iTitleTextID,
                                  const Qo_String& message, Qo_Int32 iMessageTextID, const std::vector<Slot_t>& slots)
    : CGUICommand(0, 0, true),
      m_iIconImageID(iIconImageID),
      m_Title(title),
      m_iTitleTextID(iTitleTextID),
      m_Message(message),
      m_iMessageTextID(iMessageTextID),
      m_pAnswer(std::make_shared<Answer_t>())
{
    SetTagName(Qo_String("MessageBoxCmd"));
    // Slots beyond BUTTON_SLOTS are dropped without notice, together with their commands.
    for (size_t i = 0; i < slots.size() && i < static_cast<size_t>(BUTTON_SLOTS); ++i)
        m_Slots[i] = slots[i];
    // One usable slot is enough to keep the slots as they were given, gaps included: with only
    // slot 1 filled, the button stays in slot 1.
    if (GetButtonCount() != 0)
        return;
    // A box needs a way out: one without any button gets the OK button. The
    // commands of slots without a button could never run.
    for (Slot_t& slot : m_Slots)
        slot = Slot_t();
    m_Slots[0].iTextID = OK_TEXT_ID;
}

// Literal texts go along with text ID 0, which makes Resolved use the text itself. An empty label
// leaves its slot without a button.
qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message,
                                  const Qo_String& label1, const Qo_String& label2, const Qo_String& label3,
                                  Command_t pCommand1, Command_t pCommand2, Command_t pCommand3)
    : MessageBoxCmd(iIconImageID, title, 0, message, 0,
                    {{label1, 0, pCommand1}, {label2, 0, pCommand2}, {label3, 0, pCommand3}})
{
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message,
                                  const Qo_String& label, Command_t pCommand)
    : MessageBoxCmd(iIconImageID, title, 0, message, 0, {{label, 0, pCommand}})
{
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message,
                                  Qo_Int32 iLabelTextID, Command_t pCommand)
    : MessageBoxCmd(iIconImageID, title, 0, message, 0, {{Qo_String(), iLabelTextID, pCommand}})
{
}

// With text IDs the literal strings stay empty, and the texts are looked up when they are asked
// for, not here. A label ID of 0 means no button in that slot.
qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID,
                                  Qo_Int32 iLabel1TextID, Qo_Int32 iLabel2TextID, Qo_Int32 iLabel3TextID,
                                  Command_t pCommand1, Command_t pCommand2, Command_t pCommand3)
    : MessageBoxCmd(iIconImageID, Qo_String(), iTitleTextID, Qo_String(), iMessageTextID,
                    {{Qo_String(), iLabel1TextID, pCommand1},
                     {Qo_String(), iLabel2TextID, pCommand2},
                     {Qo_String(), iLabel3TextID, pCommand3}})
{
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID,
                                  Qo_Int32 iLabel1TextID, Qo_Int32 iLabel2TextID, Command_t pCommand1,
                                  Command_t pCommand2)
    : MessageBoxCmd(iIconImageID, Qo_String(), iTitleTextID, Qo_String(), iMessageTextID,
                    {{Qo_String(), iLabel1TextID, pCommand1}, {Qo_String(), iLabel2TextID, pCommand2}})
{
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID,
                                  Qo_Int32 iLabelTextID, Command_t pCommand)
    : MessageBoxCmd(iIconImageID, Qo_String(), iTitleTextID, Qo_String(), iMessageTextID,
                    {{Qo_String(), iLabelTextID, pCommand}})
{
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, const Qo_String& message,
                                  Qo_Int32 iLabelTextID, Command_t pCommand)
    : MessageBoxCmd(iIconImageID, Qo_String(), iTitleTextID, message, 0, {{Qo_String(), iLabelTextID, pCommand}})
{
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID,
                                  const std::vector<Button_t>& buttons)
    : MessageBoxCmd(iIconImageID, Qo_String(), iTitleTextID, Qo_String(), iMessageTextID, Slots(buttons))
{
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, const Qo_String& message,
                                  const std::vector<Button_t>& buttons)
    : MessageBoxCmd(iIconImageID, Qo_String(), iTitleTextID, message, 0, Slots(buttons))
{
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message,
                                  const std::vector<Button_t>& buttons)
    : MessageBoxCmd(iIconImageID, title, 0, message, 0, Slots(buttons))
{
}

// Position in the vector becomes the slot number, so an entry with text ID 0 still takes up a
// slot.
std::vector<qev::MessageBoxCmd::Slot_t> qev::MessageBoxCmd::Slots(const std::vector<Button_t>& buttons)
{
    std::vector<Slot_t> slots;
    for (const Button_t& button : buttons)
        slots.push_back({Qo_String(), button.iTextID, button.pCommand});
    return slots;
}

qev::MessageBoxCmd::~MessageBoxCmd() = default;

// --- what the box shows -----------------------------------------------------------

Qo_String qev::MessageBoxCmd::Resolved(const Qo_String& text, Qo_Int32 iTextID) const
{
    // A text ID other than 0 wins over the literal text.
    return iTextID != 0 ? Text(iTextID) : text;
}

Qo_String qev::MessageBoxCmd::GetTitle() const
{
    return Resolved(m_Title, m_iTitleTextID);
}

Qo_String qev::MessageBoxCmd::GetMessage() const
{
    return Resolved(m_Message, m_iMessageTextID);
}

// The range check comes first, so that callers may pass any number, such as a presenter's -1,
// without reading outside m_Slots.
bool qev::MessageBoxCmd::HasButton(int iSlot) const
{
    if (iSlot < 0 || iSlot >= BUTTON_SLOTS)
        return false;
    return m_Slots[iSlot].iTextID != 0 || !m_Slots[iSlot].label.IsEmpty();
}

int qev::MessageBoxCmd::GetButtonCount() const
{
    int iCount = 0;
    for (int iSlot = 0; iSlot < BUTTON_SLOTS; ++iSlot)
        iCount += HasButton(iSlot) ? 1 : 0;
    return iCount;
}

Qo_String qev::MessageBoxCmd::GetButtonLabel(int iSlot) const
{
    if (!HasButton(iSlot))
        return Qo_String();
    return Resolved(m_Slots[iSlot].label, m_Slots[iSlot].iTextID);
}

// Empty slots are left out, so an index here need not be the slot number: with slots 0 and 2
// filled, the button of slot 2 comes back at index 1.
std::vector<qev::MessageBoxCmd::Button_t> qev::MessageBoxCmd::GetButtons() const
{
    std::vector<Button_t> buttons;
    for (int iSlot = 0; iSlot < BUTTON_SLOTS; ++iSlot)
    {
        if (HasButton(iSlot))
            buttons.push_back({m_Slots[iSlot].iTextID, m_Slots[iSlot].pCommand});
    }
    return buttons;
}

// --- showing ----------------------------------------------------------------------

void qev::MessageBoxCmd::Do()
{
    // Made at the first showing and kept for later ones of the same command.
    if (!m_pWindow)
        m_pWindow = std::make_unique<CSafeGUIObjectPtr>();
    // The existing answer object is reset, not replaced, so whoever shares it sees this showing;
    // -1 stands for no choice.
    m_pAnswer->bShown = true;
    m_pAnswer->bAnswered = false;
    m_pAnswer->iChosen = -1;

    if (const Presenter_t& presenter = MessageBoxPresenter())
    {
        // The presenter decides before it returns, so the answer is complete when Do ends.
        const int iChosen = presenter(*this);
        m_pAnswer->bAnswered = true;
        m_pAnswer->iChosen = iChosen;
        // The answer is written before the command goes to the handler, so a command that reads it
        // finds the choice. A choice without a button, say 2 in a box with slots 0 and 1, is still
        // recorded but runs nothing.
        if (HasButton(iChosen) && m_Slots[iChosen].pCommand.Get() != nullptr)
            CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(m_Slots[iChosen].pCommand);
        return;
    }
    // CanAsk covers the window only; showing the box also needs the CGUI instance and a view.
    if (!CanAsk() || CGUI::GetInstance() == nullptr || MessageBoxView() == nullptr)
    {
        // Nobody could answer: nothing the box offers happens.
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", GetTitle() + ": " + GetMessage() + "\n", "",
                                                              "");
        // Marked as answered with iChosen still -1, so that code waiting for the answer can tell
        // that it is over and that no button was chosen.
        m_pAnswer->bAnswered = true;
        return;
    }
    // On this way Do itself records no answer: bAnswered is still false when the view takes over.
    MessageBoxView()->Show(*this);
}
