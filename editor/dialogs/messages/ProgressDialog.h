#ifndef QEV_PROGRESSDIALOG_H
#define QEV_PROGRESSDIALOG_H

#include "Dialog.h"
#include "ProgressReport.h"
#include "Qo_String.h"

class CGUIBaseTextField;
class CGUIButton;
class CGUIProgressBar;

namespace qev
{

// The one progress window of the editor: a title, an upper line naming the
// part of the work under way, a lower line with the current step, a bar and
// a cancel button. Long operations show it, advance it one step per
// main-loop turn, poll whether the user cancelled and hide it at the end; it
// never draws or waits on its own. It exists before any project is opened.
// It is the model's progress report while the editor runs.
class ProgressDialog : public Dialog, public ProgressReport
{
public:
    // The DialogID under which the application registers its one progress
    // window, and the object IDs of its controls.
    static constexpr Qo_Int32 DIALOG_ID = 871;
    static constexpr ObjectHandle_t UPPER_LINE_ID = 872;
    static constexpr ObjectHandle_t LOWER_LINE_ID = 873;
    static constexpr ObjectHandle_t BAR_ID = 874;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 875;
    // The application's progress window; null without the editor or when
    // none is registered.
    static ProgressDialog* Find();

    ProgressDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& dialogID);
    ~ProgressDialog() override;

    // Starts anew with that many steps: title, lower line, an empty bar and
    // the cancel button (shown only when the work can be cancelled); the
    // upper line keeps what it shows. The window shows up, modal and
    // centred, when the command handler runs the show this queues.
    void Show(const Qo_String& title, const Qo_String& text, unsigned uiSteps, bool bCancellable) override;
    // The same with the upper line naming the work, so that it never shows
    // what an operation before this one left there.
    void Show(const Qo_String& title, const Qo_String& upperText, const Qo_String& text, unsigned uiSteps,
              bool bCancellable) override;
    // The bar shows the steps done before this one.
    void Step() override;
    // The lower line.
    void SetStepText(const Qo_String& text) override;
    // The upper line, which names the part of the work under way.
    void SetUpperText(const Qo_String& text) override;
    // Hides the window and clears the cancel flag; a show still queued then
    // leaves the window hidden.
    void Hide() override;
    // The cancel button's action: the flag is set and the button grayed out,
    // so that it can be pressed once per Show.
    void Cancel();
    // Also while the system asks the editor to end (a signal): the work under
    // way stops as at the button, so that the request is answered at once.
    bool IsCancelled() const override;
    bool IsHidden() const override;

    Qo_String GetTitle() const;
    Qo_String GetUpperText() const;
    Qo_String GetStepText() const;
    // The number of steps the bar runs to, and the Step calls since Show.
    unsigned GetStepCount() const;
    unsigned GetStepsDone() const { return m_uiStepsDone; }
    bool IsCancellable() const { return m_bCancellable; }
    CGUIProgressBar* GetBar() const { return m_pBar; }
    CGUIButton* GetCancelButton() const { return m_pCancelButton; }

    // The queued show's test: true once after a Show that no Hide followed.
    bool TakePendingShow();

private:
    static Qo_String LineText(const CGUIBaseTextField* pLine);
    static void SetLineText(CGUIBaseTextField* pLine, const Qo_String& text);

    CGUIBaseTextField* m_pUpperLine;
    CGUIBaseTextField* m_pLowerLine;
    CGUIProgressBar* m_pBar;
    CGUIButton* m_pCancelButton;
    unsigned m_uiStepsDone;
    bool m_bCancellable;
    bool m_bCancelled;
    bool m_bShowPending;
};

} // namespace qev

#endif
