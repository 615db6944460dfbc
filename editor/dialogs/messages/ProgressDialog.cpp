/*
 * Keeps one window with two text lines, a bar and a cancel button in step with a long operation.
 * The constructor builds the controls once, and each Show resets and reuses them. Show does not
 * make the window visible itself: it sets a pending flag and hands a ShowProgressWindowCmd to the
 * command handler, which takes the flag back through TakePendingShow before it shows anything.
 * Hide clears the same flag and so calls off a show that has not run yet. Cancel stops no work, it
 * sets a flag that the operation has to poll through IsCancelled.
 */
#include "ProgressDialog.h"

#include "CGUI.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIProgressBar.h"
#include "CGUIServices.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CancelProgressWindowCmd.h"
#include "ControlHelpers.h"
#include "DialogManager.h"
#include "MyGUI.h"
#include "Qo_Termination.h"
#include "ShowModalDialogCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"
#include "WindowBar.h"

namespace
{
// A title bar with a close button (grayed out while shown) that moves.
constexpr Qo_UInt32 PROGRESS_WINDOW_FLAGS = 529;
constexpr Qo_Int32 PROGRESS_TEXT_TITLE = 433;
constexpr Qo_Int32 PROGRESS_TEXT_UPPER_LINE = 434;
constexpr Qo_Int32 PROGRESS_TEXT_CANCEL = 3;
constexpr ImageResource_t PROGRESS_IMAGE_BACKGROUND = 39;
constexpr ImageResource_t PROGRESS_IMAGE_BAR = 40;
constexpr float PROGRESS_MARGIN = 10.0f;
constexpr float PROGRESS_LINE_HEIGHT = 22.0f;
// The pitch leaves 30 - 22 = 8 units between two rows: with the margin of 10 the upper line starts
// at 10, the lower line at 40 and the bar at 70.
constexpr float PROGRESS_LINE_PITCH = 30.0f;

// The show that ProgressDialog::Show queues: it shows the window only when
// no Hide came between, so that an operation that ended before the command
// handler got to it leaves no window behind.
class ShowProgressWindowCmd : public qev::ShowModalDialogCmd
{
public:
    ShowProgressWindowCmd()
        : ShowModalDialogCmd(qev::ProgressDialog::DIALOG_ID, 0, qev::DialogManager::POSITION_CENTRE)
    {
    }
    void Do() override
    {
        // The dialog is looked up when the command runs, so that one no longer registered makes
        // the command do nothing. Two Shows before the first command runs queue two commands: the
        // first takes the flag and shows the window, the second finds it false and leaves things
        // alone.
        qev::ProgressDialog* pProgress = qev::ProgressDialog::Find();
        if (pProgress != nullptr && pProgress->TakePendingShow())
            ShowModalDialogCmd::Do();
    }
};
} // namespace

qev::ProgressDialog::ProgressDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
      m_pUpperLine(nullptr),
      m_pLowerLine(nullptr),
      m_pBar(nullptr),
      m_pCancelButton(nullptr),
      m_uiStepsDone(0),
      m_bCancellable(true),
      m_bCancelled(false),
      m_bShowPending(false)
{
    Window* pWindow = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, PROGRESS_TEXT_TITLE, dialogID,
                                                   PROGRESS_WINDOW_FLAGS);
    // Show, IsHidden and GetTitle reach the window through this inherited pointer, so it has to be
    // set to the window and not to the client area.
    m_pMainObject = pWindow;
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    const float fLineWidth = pClient->GetWidth() - 2.0f * PROGRESS_MARGIN;
    m_pUpperLine = ControlHelpers::CreateTextField(pClient, PROGRESS_MARGIN, PROGRESS_MARGIN, fLineWidth,
                                                   PROGRESS_LINE_HEIGHT, PROGRESS_TEXT_UPPER_LINE, false);
    m_pUpperLine->SetObjectID(UPPER_LINE_ID);
    m_pLowerLine = ControlHelpers::CreateTextField(pClient, PROGRESS_MARGIN, m_pUpperLine->GetYPos() + PROGRESS_LINE_PITCH,
                                                   fLineWidth, PROGRESS_LINE_HEIGHT, Qo_String(), false);
    m_pLowerLine->SetObjectID(LOWER_LINE_ID);
    m_pBar = new CGUIProgressBar(pClient, PROGRESS_MARGIN, m_pLowerLine->GetYPos() + PROGRESS_LINE_PITCH, fLineWidth,
                                 PROGRESS_LINE_HEIGHT, ControlHelpers::RegisteredImage(PROGRESS_IMAGE_BACKGROUND),
                                 ControlHelpers::RegisteredImage(PROGRESS_IMAGE_BAR), BAR_ID);
    m_pCancelButton = ControlHelpers::CreateAnchoredButton(
        pClient, CANCEL_BUTTON_ID, NSmartPtr::SharedPtr<CGUICommand>(new CancelProgressWindowCmd()),
        PROGRESS_TEXT_CANCEL);
    // Escape presses the cancel button while it can be pressed.
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, 0);
    pKeys->AddObjectID(CANCEL_BUTTON_ID);
    pKeys->SetAssociatedObject(pWindow);
}

qev::ProgressDialog::~ProgressDialog() = default;

qev::ProgressDialog* qev::ProgressDialog::Find()
{
    // The cast gives null both without a GUI and with one that is not a MyGUI, so callers have a
    // single null to test for.
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr || pApplication->GetDialogManager() == nullptr)
        return nullptr;
    return dynamic_cast<ProgressDialog*>(pApplication->GetDialogManager()->GetDialog(DIALOG_ID));
}

void qev::ProgressDialog::Show(const Qo_String& title, const Qo_String& text, unsigned uiSteps, bool bCancellable)
{
    // The count starts again even when there is no window to show.
    m_uiStepsDone = 0;
    auto* pWindow = dynamic_cast<Window*>(m_pMainObject);
    if (pWindow == nullptr)
        return;
    if (CGUICompositeObject* pParent = pWindow->GetParent())
        pParent->BringToFront(pWindow);
    m_bCancelled = false;
    pWindow->SetTitle(title);
    if (pWindow->GetWindowBar() != nullptr && pWindow->GetWindowBar()->GetCloseButton() != nullptr)
        pWindow->GetWindowBar()->GetCloseButton()->SetGrayedOut(true);
    SetStepText(text);
    // Only the maximum changes, the range keeps its minimum. The range comes before the value, so
    // that the 0 is set against the new scale and not against the one of the operation before.
    m_pBar->GetRange().SetMinMax(m_pBar->GetRange().GetMinValue(), static_cast<int>(uiSteps));
    m_pBar->NotifyValueChange();
    m_pBar->SetValue(CGUIValue(0));
    m_bCancellable = bCancellable;
    m_pCancelButton->SetInvisible(!bCancellable);
    // A Cancel during the previous run left the button disabled and grayed out; both have to be
    // undone, or it could not be pressed this time.
    m_pCancelButton->SetDisabled(false);
    m_pCancelButton->SetGrayedOut(false);
    // Set before Execute, so that the command finds the flag whether the handler runs it at once
    // or later.
    m_bShowPending = true;
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new ShowProgressWindowCmd()));
}

void qev::ProgressDialog::Show(const Qo_String& title, const Qo_String& upperText, const Qo_String& text,
                               unsigned uiSteps, bool bCancellable)
{
    // Done before the other overload queues the show, so that the line is in place when the window
    // appears.
    SetUpperText(upperText);
    Show(title, text, uiSteps, bCancellable);
}

void qev::ProgressDialog::Step()
{
    // The bar gets the count before it is raised: in a run of 4 steps the calls set 0, 1, 2 and 3,
    // so the bar stands one short of its maximum while the last step is at work.
    if (m_pBar != nullptr)
        m_pBar->SetValue(CGUIValue(static_cast<int>(m_uiStepsDone)));
    ++m_uiStepsDone;
}

void qev::ProgressDialog::SetStepText(const Qo_String& text)
{
    SetLineText(m_pLowerLine, text);
}

void qev::ProgressDialog::SetUpperText(const Qo_String& text)
{
    SetLineText(m_pUpperLine, text);
}

void qev::ProgressDialog::Cancel()
{
    // The flag is set ahead of the checks, so a cancel counts even when the window is not found or
    // the work was shown as not cancellable. The checks only decide whether the button changes.
    m_bCancelled = true;
    CGUI* pApplication = CGUI::GetInstance();
    if (pApplication == nullptr || pApplication->GetObjectByID(DIALOG_ID, false) == nullptr || !m_bCancellable)
        return;
    m_pCancelButton->SetDisabled(true);
    m_pCancelButton->SetGrayedOut(true);
}

bool qev::ProgressDialog::IsCancelled() const
{
    // The termination request is asked for on every call and not stored, so Show and Hide reset
    // the user's cancel but not this one.
    return m_bCancelled || Qo_IsTerminationRequested();
}

void qev::ProgressDialog::Hide()
{
    // The operation has to read IsCancelled before it hides the window, as the user's answer is
    // lost here.
    m_bCancelled = false;
    m_bShowPending = false;
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication != nullptr)
        pApplication->GetDialogManager()->HideDialog(DIALOG_ID);
    else if (m_pMainObject != nullptr)
        m_pMainObject->SetInvisible(true);
}

bool qev::ProgressDialog::TakePendingShow()
{
    // Reading clears the flag, so that one Show leads to one showing at most.
    const bool bPending = m_bShowPending;
    m_bShowPending = false;
    return bPending;
}

bool qev::ProgressDialog::IsHidden() const
{
    return m_pMainObject == nullptr || m_pMainObject->IsInvisible();
}

Qo_String qev::ProgressDialog::GetTitle() const
{
    const auto* pWindow = dynamic_cast<const Window*>(m_pMainObject);
    return pWindow != nullptr ? pWindow->GetTitle() : Qo_String();
}

Qo_String qev::ProgressDialog::GetUpperText() const
{
    return LineText(m_pUpperLine);
}

Qo_String qev::ProgressDialog::GetStepText() const
{
    return LineText(m_pLowerLine);
}

unsigned qev::ProgressDialog::GetStepCount() const
{
    return m_pBar != nullptr ? static_cast<unsigned>(m_pBar->GetRange().GetMaxValue()) : 0u;
}

Qo_String qev::ProgressDialog::LineText(const CGUIBaseTextField* pLine)
{
    // A missing line and a line without a label both read as empty text.
    return pLine != nullptr && pLine->GetLabel() != nullptr ? pLine->GetLabel()->GetText() : Qo_String();
}

void qev::ProgressDialog::SetLineText(CGUIBaseTextField* pLine, const Qo_String& text)
{
    if (pLine == nullptr)
        return;
    pLine->SetLabel(text);
    pLine->InvalidateArea();
}
