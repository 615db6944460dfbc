/*
 * Shows a message box and runs the command of the button that was chosen. The constructors all end
 * in the first one, which fills the button slots; Do then clears the shared answer and takes one
 * of three ways: a presenter that answers at once, a log line when nobody could answer, or a real
 * window made by ShowWindow. The window way returns before the user has answered, and the closing
 * callbacks write the result later into the Answer_t they share with the command. Titles, messages
 * and labels are strings or text IDs, and a nonzero ID wins.
 */
#include "MessageBoxCmd.h"

#include "CGUI.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIImage.h"
#include "CGUILocalisationHandler.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "CloseMessageBoxBehaviour.h"
#include "ControlHelpers.h"
#include "DialogManager.h"
#include "MessageBoxWindow.h"
#include "MyGUI.h"
#include "ProgressDialog.h"
#include "TabFocusingBHVR.h"
#include "WindowBar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace
{
// The box's geometry: the icon's corner, the text's gaps, the button row.
constexpr float ICON_X = 8.0f;
constexpr float ICON_Y = 8.0f;
constexpr float TEXT_GAP = 8.0f;
constexpr float TEXT_Y = 8.0f;
// The 24 units are the 8 left of the icon, the 8 between icon and text, and 8 to the right of the
// text.
constexpr float SIDE_MARGINS = 24.0f;
constexpr float TEXT_ROW_MARGIN = 30.0f;
constexpr float BUTTON_ROW_HEIGHT = 22.0f;
constexpr float BUTTON_WIDTH = 95.0f;
constexpr float BUTTON_HEIGHT = 22.0f;
// One button and the gap of 10 to its neighbour.
constexpr float BUTTON_PITCH = 105.0f;
// The room one slot adds to the row's least width. Three slots need 3 * 103 + 24 = 333; the
// leftmost button then starts 315 from the right edge, which leaves 18 beside it.
constexpr float BUTTON_SPACE = 103.0f;
constexpr float BUTTON_BOTTOM_MARGIN = 10.0f;
// The smallest box; also the least of the largest one.
constexpr float MIN_WIDTH = 250.0f;
constexpr float MIN_HEIGHT = 104.0f;
// Movable, with a close button.
constexpr Qo_UInt32 BOX_FLAGS = 0x211;
constexpr FontResource_t BOX_FONT = 2;
// The text colours: standard, highlighted, grayed out, pressed.
constexpr Qo_Int32 TEXT_COLORS[] = {35, 36, 37, 38};

qev::MessageBoxCmd::Presenter_t& MessageBoxPresenter()
{
    // Made at the first call, so a presenter can be set during static initialisation, whatever the
    // order of the source files.
    static qev::MessageBoxCmd::Presenter_t presenter;
    return presenter;
}

bool HoldsLineBreak(const Qo_String& text)
{
    // Find reports a missing text as 0xFFFFFFFF, not as a negative number.
    return text.Find(Qo_String("\n"), 0, false) != 0xFFFFFFFFu;
}
} // namespace

void qev::MessageBoxCmd::SetPresenter(Presenter_t presenter)
{
    MessageBoxPresenter() = std::move(presenter);
}

void qev::MessageBoxCmd::ResetPresenter()
{
    // An empty function tests as false, which sends Do and CanAsk back to the real window.
    MessageBoxPresenter() = nullptr;
}

bool qev::MessageBoxCmd::CanAsk()
{
    if (MessageBoxPresenter())
        return true;
    // HasGfxEnv comes first because the environment may not be there yet; the window handle is
    // asked for only when it is.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    return pRegistry->HasGfxEnv() && pRegistry->GetGfxEnv()->GetWindowHandle() != nullptr;
}

void qev::MessageBoxCmd::Queue(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message)
{
    // The single button has an empty command, so nothing runs after it. The caller keeps no
    // pointer to the box and cannot read its answer.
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
    // Slots beyond BUTTON_SLOTS are dropped without notice, and those not given keep their
    // defaults.
    for (size_t i = 0; i < slots.size() && i < static_cast<size_t>(BUTTON_SLOTS); ++i)
        m_Slots[i] = slots[i];
    if (GetButtonCount() != 0)
        return;
    // A box needs a way out: one without any button gets the OK button. The
    // commands of slots without a button could never run.
    for (Slot_t& slot : m_Slots)
        slot = Slot_t();
    m_Slots[0].iTextID = OK_TEXT_ID;
}

// An empty label leaves its slot without a button, but the others keep their places: with only the
// second label empty, the buttons are in slots 0 and 2.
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

// A label ID of 0 leaves out that button, and its command with it.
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

// Passing 0 as the message's text ID is what makes the given string count.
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

// Keeps the order of the buttons. The labels stay empty, so an entry with text ID 0 becomes a slot
// without a button.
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
    // The text is looked up at each call and not stored in the command.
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

// Out-of-range slots are answered with false, so callers may pass -1. Do relies on this before it
// indexes m_Slots with a presenter's result.
bool qev::MessageBoxCmd::HasButton(int iSlot) const
{
    if (iSlot < 0 || iSlot >= BUTTON_SLOTS)
        return false;
    return m_Slots[iSlot].iTextID != 0 || !m_Slots[iSlot].label.IsEmpty();
}

// Counts buttons, not places: with slots 0 and 2 filled it gives 2, although the row in ShowWindow
// needs room for 3.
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

// The list closes the gaps, so an index in it is not always the slot: with slots 0 and 2 filled,
// the second entry belongs to slot 2. A presenter has to return the slot. Buttons labelled by a
// string appear with text ID 0.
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

// Null before the first Do, and whenever the holder gives no Window.
qev::Window* qev::MessageBoxCmd::GetWindow() const
{
    return m_pWindow ? dynamic_cast<Window*>(m_pWindow->Get()) : nullptr;
}

// --- showing ----------------------------------------------------------------------

void qev::MessageBoxCmd::Do()
{
    if (!m_pWindow)
        m_pWindow = std::make_unique<CSafeGUIObjectPtr>();
    // A command can run more than once and keeps the same Answer_t, so the earlier result is
    // cleared before any of the ways below writes a new one.
    m_pAnswer->bShown = true;
    m_pAnswer->bAnswered = false;
    m_pAnswer->iChosen = -1;

    if (const Presenter_t& presenter = MessageBoxPresenter())
    {
        const int iChosen = presenter(*this);
        // The answer is stored before the command runs, so the command can already read it. A
        // result of -1, or a slot without a button, runs nothing.
        m_pAnswer->bAnswered = true;
        m_pAnswer->iChosen = iChosen;
        if (HasButton(iChosen) && m_Slots[iChosen].pCommand.Get() != nullptr)
            CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(m_Slots[iChosen].pCommand);
        return;
    }
    // ShowWindow uses the root without checking it, so a missing one has to be caught here as
    // well.
    if (!CanAsk() || CGUI::GetInstance() == nullptr)
    {
        // Nobody could answer: nothing the box offers happens.
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", GetTitle() + ": " + GetMessage() + "\n", "",
                                                              "");
        // Marked as answered although nobody chose: iChosen stays -1, and code that waits for the
        // answer can go on.
        m_pAnswer->bAnswered = true;
        return;
    }
    ShowWindow();
}

// The result tells whether this call hid the progress window. ShowWindow passes it to the closing
// callbacks, so a box that hid nothing brings nothing back.
bool qev::MessageBoxCmd::SetProgressAside()
{
    ProgressDialog* pProgress = ProgressDialog::Find();
    if (pProgress == nullptr || pProgress->IsHidden())
        return false;
    pProgress->GetMainObject()->SetInvisible(true);
    return true;
}

void qev::MessageBoxCmd::BringProgressBack()
{
    // The dialog is looked up again instead of being kept from SetProgressAside, because the box
    // may have been open for long and the work may have ended since.
    auto* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    ProgressDialog* pProgress = ProgressDialog::Find();
    // Hidden meanwhile by its work, it stays hidden.
    if (pGui != nullptr && pProgress != nullptr && pGui->GetDialogManager()->IsModal(ProgressDialog::DIALOG_ID))
        pProgress->GetMainObject()->SetInvisible(false);
}

void qev::MessageBoxCmd::ShowWindow()
{
    // The content is measured first, with an icon and a text that have no parent yet, and the
    // window is made to fit. Only then do icon, text and buttons move into it. The box is numbered
    // and made modal at the end, when its parts are complete.
    CGUI* pRoot = CGUI::GetInstance();
    const float fRootWidth = pRoot->GetWidth();
    const float fRootHeight = pRoot->GetHeight();
    // The buttons keep their slots' places, an empty slot between them
    // included: the row needs the room of every slot up to the last button.
    int iSlotsInRow = 0;
    // Ends as the last filled slot plus one: slots 0 and 2 give 3, and so a row 333 wide.
    for (int iSlot = 0; iSlot < BUTTON_SLOTS; ++iSlot)
        iSlotsInRow = HasButton(iSlot) ? iSlot + 1 : iSlotsInRow;
    const float fButtons = static_cast<float>(iSlotsInRow);
    const float fButtonRowWidth = fButtons * BUTTON_SPACE + SIDE_MARGINS;

    // An icon the editor's resources have not registered leaves its place
    // empty rather than asking for an image without a file.
    auto pIcon = std::make_unique<CGUIImage>(nullptr, ICON_X, ICON_Y,
                                             ControlHelpers::RegisteredImage(m_iIconImageID), 0);
    const float fIconWidth = pIcon->GetWidth();
    const float fIconHeight = pIcon->GetHeight();

    // The box may take two thirds of the root, in whole units: a width of 1000 gives 333 * 2 =
    // 666. A root 300 wide would give 200, so the minimum of 250 applies.
    const float fMaxWidth = std::max(MIN_WIDTH, static_cast<float>(static_cast<int>(fRootWidth) / 3 * 2));
    const float fMaxHeight = std::max(MIN_HEIGHT, static_cast<float>(static_cast<int>(fRootHeight) / 3 * 2));

    // Both belong to the box once it holds them.
    std::unique_ptr<CGUIText> pText =
        m_iMessageTextID != 0
            ? std::make_unique<CGUIText>(nullptr, static_cast<int>(m_iMessageTextID), 0.0f, 0.0f, true)
            : std::make_unique<CGUIText>(nullptr, m_Message, 0.0f, 0.0f, true);
    pText->SetFont(BOX_FONT);
    pText->SetTextColorsProperty(TEXT_COLORS[0], TEXT_COLORS[1], TEXT_COLORS[2], TEXT_COLORS[3]);
    pText->SetAlignment(CGUIText::V_TOP, CGUIText::H_LEFT);
    float fTextWidth = 0.0f;
    float fTextHeight = 0.0f;
    // Measured as one line first; the limits set next matter once the text wraps. With an icon 32
    // wide and a largest width of 666 the text may be 610 wide.
    pText->GetSingleLineSize(fTextWidth, fTextHeight);
    pText->SetTextWidth(fMaxWidth - fIconWidth - SIDE_MARGINS);
    pText->SetTextHeight(fMaxHeight - TEXT_Y - TEXT_ROW_MARGIN);

    // Works on the current text size, captured by reference, so the same formula serves before and
    // after wrapping.
    const auto measure = [&](float& fWidth, float& fHeight) {
        fWidth = std::max(fIconWidth + SIDE_MARGINS + fTextWidth, fButtonRowWidth);
        fHeight = std::max(fIconHeight, fTextHeight) + TEXT_ROW_MARGIN;
    };
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    measure(fWidth, fHeight);
    const bool bBreaks = m_iMessageTextID != 0 ? HoldsLineBreak(Text(m_iMessageTextID)) : HoldsLineBreak(m_Message);
    // A wide button row can also cause this: on a root 400 wide the limit is 266, and three
    // buttons need 333, so even a short text is set up for several lines.
    const bool bMultiLine = fWidth > fMaxWidth || bBreaks;
    if (bMultiLine)
    {
        pText->SetSingleLine(false);
        // Asked only after the switch to several lines, so that it gives the wrapped size; the box
        // is then measured again from it.
        pText->GetTextSize(fTextWidth, fTextHeight);
        measure(fWidth, fHeight);
    }
    // Added once, after the last measuring. A text 60 high then gives 60 + 30 + 22 = 112.
    fHeight += BUTTON_ROW_HEIGHT;
    // The width limit gives way to the button row, since a narrower box would cut off buttons. The
    // height has no such exception.
    fWidth = std::min(fWidth, std::max(fMaxWidth, fButtonRowWidth));
    fHeight = std::min(fHeight, fMaxHeight);

    MessageBoxWindow* pBox =
        m_iTitleTextID != 0
            ? new MessageBoxWindow(pRoot, 0.0f, 0.0f, fWidth, fHeight, m_iTitleTextID, BOX_FLAGS, BOX_WINDOW_ID)
            : new MessageBoxWindow(pRoot, 0.0f, 0.0f, fWidth, fHeight, m_Title, BOX_FLAGS, BOX_WINDOW_ID);
    // The client area gets the height worked out above; the title bar and
    // the frame come on top.
    pBox->SetHeight(fHeight + (pBox->GetHeight() - pBox->GetClientHeight()));
    // Centred with the window's real size, frame included, so this must follow SetHeight. Rounding
    // down gives whole positions, and the lower bound of 0 keeps the title bar in view when the
    // box is larger than the root.
    pBox->SetXPos(std::max(0.0f, std::floor(fRootWidth * 0.5f - pBox->GetWidth() * 0.5f)));
    pBox->SetYPos(std::max(0.0f, std::floor(fRootHeight * 0.5f - pBox->GetHeight() * 0.5f)));
    // Shrunk by the user, the box still shows its every button.
    pBox->SetMinWidth(std::max(MIN_WIDTH, fButtonRowWidth));
    pBox->SetMinHeight(MIN_HEIGHT);
    *m_pWindow = pBox;

    CGUICompositeObject* pClient = pBox->GetClientArea();
    ControlHelpers::AnchorObject(pClient, false, false, false, false);
    pClient->SetFocusBoundary(true);
    pClient->AddObject(pIcon.release());
    // Tab and Space move and press; Escape goes on to the window.
    auto* pKeys = new TabFocusingBHVR(0, 0);
    pKeys->SetAssociatedObject(pClient);

    CGUIBaseTextField* pField = ControlHelpers::CreateTextField(
        pClient, ICON_X + fIconWidth + TEXT_GAP, TEXT_Y, fTextWidth, fTextHeight, Qo_String(), bMultiLine);
    // The field is made with an empty string and then takes over the measured text object, so what
    // is shown has the font and wrapping that the box was sized for.
    pField->SetTextObject(pText.release());
    // Parts are registered by their distance from the window's ID, so that they can be renumbered
    // together with the box.
    pBox->AddNumberedPart(pField, BOX_MESSAGE_ID - BOX_WINDOW_ID);

    // A progress window behind the box would show around it, and its
    // Cancel button seem to be the box's: it steps aside until the box is
    // answered, and comes back when its work still goes on.
    const bool bProgressAside = SetProgressAside();
    // The callbacks hold the answer and not the command, so they still work when the command is
    // destroyed before the user answers.
    const std::shared_ptr<Answer_t> pAnswer = m_pAnswer;
    // Makes one callback per button, each with its own slot number.
    const auto answer = [pAnswer, bProgressAside](int iSlot) {
        return [pAnswer, iSlot, bProgressAside]() {
            pAnswer->bAnswered = true;
            pAnswer->iChosen = iSlot;
            if (bProgressAside)
                BringProgressBack();
        };
    };
    const float fClientWidth = pBox->GetClientWidth();
    // In a client area 112 high the buttons start at 80, 12 below a text that is 60 high and
    // starts at 8.
    const float fButtonY = pBox->GetClientHeight() - BUTTON_BOTTOM_MARGIN - BUTTON_HEIGHT;
    CGUIButton* pFirst = nullptr;
    // Slot 0 stands at the right edge and higher slots further left, so counting down creates the
    // buttons from left to right. It also leaves pFirst at the lowest filled slot, which gets the
    // focus below.
    for (int iSlot = BUTTON_SLOTS - 1; iSlot >= 0; --iSlot)
    {
        if (!HasButton(iSlot))
            continue;
        CGUIButton* pButton = ControlHelpers::CreateButton(
            pClient, fClientWidth - BUTTON_PITCH * static_cast<float>(iSlot + 1), fButtonY, BUTTON_WIDTH,
            BUTTON_HEIGHT, m_Slots[iSlot].iTextID, 0, m_Slots[iSlot].label, m_Slots[iSlot].pCommand);
        pBox->AddNumberedPart(pButton, BOX_BUTTON_ID - BOX_WINDOW_ID + static_cast<ObjectHandle_t>(iSlot));
        if (CGUIText* pLabel = pButton->GetLabel())
            pLabel->SetFont(BOX_FONT);
        new CloseMessageBoxBehaviour(pButton, pBox, answer(iSlot));
        pFirst = pButton;
    }
    // The close button ends the box without an answer, so that a box can
    // always be left.
    if (WindowBar* pBar = pBox->GetWindowBar(); pBar != nullptr && pBar->GetCloseButton() != nullptr)
        new CloseMessageBoxBehaviour(pBar->GetCloseButton(), pBox, answer(-1));

    // The new box is in front: it takes the IDs that clients ask for, the
    // ones beneath move down.
    MessageBoxWindow::NumberPile(pRoot);
    CGUIComponentRegistry::GetInstance()->GetEventHandler()->AddModalDialog(pBox);
    // The keys reach the box through its focus: the first button takes it.
    if (pFirst != nullptr)
        pFirst->RequestFocus();
    if (MyGUI* pGui = dynamic_cast<MyGUI*>(pRoot))
        pGui->SendRemoteMessage(("diagid:" + std::to_string(BOX_WINDOW_ID)).c_str());
}
