#include "MessageBoxWindowBuilder.h"

#include "CGUI.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIImage.h"
#include "CGUIText.h"
#include "CSafeGUIObjectPtr.h"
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
#include <memory>
#include <string>

namespace
{
// The box's geometry: the icon's corner, the text's gaps, the button row.
constexpr float ICON_X = 8.0f;
constexpr float ICON_Y = 8.0f;
constexpr float TEXT_GAP = 8.0f;
constexpr float TEXT_Y = 8.0f;
constexpr float SIDE_MARGINS = 24.0f;
constexpr float TEXT_ROW_MARGIN = 30.0f;
constexpr float BUTTON_ROW_HEIGHT = 22.0f;
constexpr float BUTTON_WIDTH = 95.0f;
constexpr float BUTTON_HEIGHT = 22.0f;
constexpr float BUTTON_PITCH = 105.0f;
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

bool HoldsLineBreak(const Qo_String& text)
{
    return text.Find(Qo_String("\n"), 0, false) != 0xFFFFFFFFu;
}

// A shown progress window made invisible while the box shows; false when
// none is shown.
bool SetProgressAside()
{
    qev::ProgressDialog* pProgress = qev::ProgressDialog::Find();
    if (pProgress == nullptr || pProgress->IsHidden())
        return false;
    pProgress->GetMainObject()->SetInvisible(true);
    return true;
}

// The progress window shown again, unless its work hid it meanwhile.
void BringProgressBack()
{
    auto* pGui = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    qev::ProgressDialog* pProgress = qev::ProgressDialog::Find();
    // Hidden meanwhile by its work, it stays hidden.
    if (pGui != nullptr && pProgress != nullptr && pGui->GetDialogManager()->IsModal(qev::ProgressDialog::DIALOG_ID))
        pProgress->GetMainObject()->SetInvisible(false);
}

// Every editor program that links the interface shows its boxes in
// windows, from the start on, also before the shell is made.
const bool g_bInstalled = (qev::MessageBoxWindowBuilder::Install(), true);
} // namespace

qev::Window* qev::MessageBoxCmd::GetWindow() const
{
    return m_pWindow ? dynamic_cast<Window*>(m_pWindow->Get()) : nullptr;
}

void qev::MessageBoxWindowBuilder::Install()
{
    static MessageBoxWindowBuilder builder;
    MessageBoxCmd::SetView(&builder);
}

void qev::MessageBoxWindowBuilder::Show(MessageBoxCmd& box)
{
    CGUI* pRoot = CGUI::GetInstance();
    const float fRootWidth = pRoot->GetWidth();
    const float fRootHeight = pRoot->GetHeight();
    // The buttons keep their slots' places, an empty slot between them
    // included: the row needs the room of every slot up to the last button.
    int iSlotsInRow = 0;
    for (int iSlot = 0; iSlot < MessageBoxCmd::BUTTON_SLOTS; ++iSlot)
        iSlotsInRow = box.HasButton(iSlot) ? iSlot + 1 : iSlotsInRow;
    const float fButtons = static_cast<float>(iSlotsInRow);
    const float fButtonRowWidth = fButtons * BUTTON_SPACE + SIDE_MARGINS;

    // An icon the editor's resources have not registered leaves its place
    // empty rather than asking for an image without a file.
    auto pIcon =
        std::make_unique<CGUIImage>(nullptr, ICON_X, ICON_Y, ControlHelpers::RegisteredImage(box.m_iIconImageID), 0);
    const float fIconWidth = pIcon->GetWidth();
    const float fIconHeight = pIcon->GetHeight();

    const float fMaxWidth = std::max(MIN_WIDTH, static_cast<float>(static_cast<int>(fRootWidth) / 3 * 2));
    const float fMaxHeight = std::max(MIN_HEIGHT, static_cast<float>(static_cast<int>(fRootHeight) / 3 * 2));

    // Both belong to the box once it holds them.
    std::unique_ptr<CGUIText> pText =
        box.m_iMessageTextID != 0
            ? std::make_unique<CGUIText>(nullptr, static_cast<int>(box.m_iMessageTextID), 0.0f, 0.0f, true)
            : std::make_unique<CGUIText>(nullptr, box.m_Message, 0.0f, 0.0f, true);
    pText->SetFont(BOX_FONT);
    pText->SetTextColorsProperty(TEXT_COLORS[0], TEXT_COLORS[1], TEXT_COLORS[2], TEXT_COLORS[3]);
    pText->SetAlignment(CGUIText::V_TOP, CGUIText::H_LEFT);
    float fTextWidth = 0.0f;
    float fTextHeight = 0.0f;
    pText->GetSingleLineSize(fTextWidth, fTextHeight);
    pText->SetTextWidth(fMaxWidth - fIconWidth - SIDE_MARGINS);
    pText->SetTextHeight(fMaxHeight - TEXT_Y - TEXT_ROW_MARGIN);

    const auto measure = [&](float& fWidth, float& fHeight)
    {
        fWidth = std::max(fIconWidth + SIDE_MARGINS + fTextWidth, fButtonRowWidth);
        fHeight = std::max(fIconHeight, fTextHeight) + TEXT_ROW_MARGIN;
    };
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    measure(fWidth, fHeight);
    const bool bBreaks = box.m_iMessageTextID != 0 ? HoldsLineBreak(MessageBoxCmd::Text(box.m_iMessageTextID))
                                                   : HoldsLineBreak(box.m_Message);
    const bool bMultiLine = fWidth > fMaxWidth || bBreaks;
    if (bMultiLine)
    {
        pText->SetSingleLine(false);
        pText->GetTextSize(fTextWidth, fTextHeight);
        measure(fWidth, fHeight);
    }
    fHeight += BUTTON_ROW_HEIGHT;
    fWidth = std::min(fWidth, std::max(fMaxWidth, fButtonRowWidth));
    fHeight = std::min(fHeight, fMaxHeight);

    MessageBoxWindow* pBox =
        box.m_iTitleTextID != 0
            ? new MessageBoxWindow(pRoot, 0.0f, 0.0f, fWidth, fHeight, box.m_iTitleTextID, BOX_FLAGS,
                                   MessageBoxCmd::BOX_WINDOW_ID)
            : new MessageBoxWindow(pRoot, 0.0f, 0.0f, fWidth, fHeight, box.m_Title, BOX_FLAGS,
                                   MessageBoxCmd::BOX_WINDOW_ID);
    // The client area gets the height worked out above; the title bar and
    // the frame come on top.
    pBox->SetHeight(fHeight + (pBox->GetHeight() - pBox->GetClientHeight()));
    pBox->SetXPos(std::max(0.0f, std::floor(fRootWidth * 0.5f - pBox->GetWidth() * 0.5f)));
    pBox->SetYPos(std::max(0.0f, std::floor(fRootHeight * 0.5f - pBox->GetHeight() * 0.5f)));
    // Shrunk by the user, the box still shows its every button.
    pBox->SetMinWidth(std::max(MIN_WIDTH, fButtonRowWidth));
    pBox->SetMinHeight(MIN_HEIGHT);
    *box.m_pWindow = pBox;

    CGUICompositeObject* pClient = pBox->GetClientArea();
    ControlHelpers::AnchorObject(pClient, false, false, false, false);
    pClient->SetFocusBoundary(true);
    pClient->AddObject(pIcon.release());
    // Tab and Space move and press; Escape goes on to the window.
    auto* pKeys = new TabFocusingBHVR(0, 0);
    pKeys->SetAssociatedObject(pClient);

    CGUIBaseTextField* pField = ControlHelpers::CreateTextField(pClient, ICON_X + fIconWidth + TEXT_GAP, TEXT_Y,
                                                                fTextWidth, fTextHeight, Qo_String(), bMultiLine);
    pField->SetTextObject(pText.release());
    pBox->AddNumberedPart(pField, MessageBoxCmd::BOX_MESSAGE_ID - MessageBoxCmd::BOX_WINDOW_ID);

    // A progress window behind the box would show around it, and its
    // Cancel button seem to be the box's: it steps aside until the box is
    // answered, and comes back when its work still goes on.
    const bool bProgressAside = SetProgressAside();
    const std::shared_ptr<MessageBoxCmd::Answer_t> pAnswer = box.m_pAnswer;
    const auto answer = [pAnswer, bProgressAside](int iSlot) {
        return [pAnswer, iSlot, bProgressAside]() {
            pAnswer->bAnswered = true;
            pAnswer->iChosen = iSlot;
            if (bProgressAside)
                BringProgressBack();
        };
    };
    const float fClientWidth = pBox->GetClientWidth();
    const float fButtonY = pBox->GetClientHeight() - BUTTON_BOTTOM_MARGIN - BUTTON_HEIGHT;
    CGUIButton* pFirst = nullptr;
    for (int iSlot = MessageBoxCmd::BUTTON_SLOTS - 1; iSlot >= 0; --iSlot)
    {
        if (!box.HasButton(iSlot))
            continue;
        CGUIButton* pButton = ControlHelpers::CreateButton(
            pClient, fClientWidth - BUTTON_PITCH * static_cast<float>(iSlot + 1), fButtonY, BUTTON_WIDTH, BUTTON_HEIGHT,
            box.m_Slots[iSlot].iTextID, 0, box.m_Slots[iSlot].label, box.m_Slots[iSlot].pCommand);
        const ObjectHandle_t part = MessageBoxCmd::BOX_BUTTON_ID - MessageBoxCmd::BOX_WINDOW_ID;
        pBox->AddNumberedPart(pButton, part + static_cast<ObjectHandle_t>(iSlot));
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
        pGui->SendRemoteMessage(("diagid:" + std::to_string(MessageBoxCmd::BOX_WINDOW_ID)).c_str());
}
