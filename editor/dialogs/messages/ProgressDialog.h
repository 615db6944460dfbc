#ifndef QEV_PROGRESSDIALOG_H
#define QEV_PROGRESSDIALOG_H

#include "Dialog.h"
#include "Qo_String.h"

namespace qev
{

// The modal dialog that shows the progress of long operations; it exists before any project is opened. So far it is its
// window frame, invisible until shown, with the progress it would show (title, lower line, steps counted of all); the
// controls come with the window's own contents.
class ProgressDialog : public Dialog
{
public:
    // The DialogID under which the application registers its one progress
    // window.
    static constexpr Qo_Int32 DIALOG_ID = 871;
    // The application's progress window; null without the editor or when
    // none is registered.
    static ProgressDialog* Find();

    ProgressDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& dialogID);
    ~ProgressDialog() override;

    // Starts anew with that many steps; the window becomes visible.
    void Show(const Qo_String& title, const Qo_String& text, unsigned uiSteps, bool bCancellable);
    void Step() { ++m_uiStepsDone; }
    // The lower line.
    void SetStepText(const Qo_String& text) { m_StepText = text; }
    // The upper line, which names the part of the work under way.
    void SetUpperText(const Qo_String& text) { m_UpperText = text; }
    const Qo_String& GetUpperText() const { return m_UpperText; }
    // Hides the window and clears the cancel flag.
    void Hide();
    void Cancel() { m_bCancelled = true; }
    bool IsCancelled() const { return m_bCancelled; }
    bool IsWindowInvisible() const;

    const Qo_String& GetTitle() const { return m_Title; }
    const Qo_String& GetText() const { return m_Text; }
    const Qo_String& GetStepText() const { return m_StepText; }
    unsigned GetStepCount() const { return m_uiSteps; }
    unsigned GetStepsDone() const { return m_uiStepsDone; }
    bool IsCancellable() const { return m_bCancellable; }

private:
    Qo_String m_Title;
    Qo_String m_Text;
    Qo_String m_StepText;
    Qo_String m_UpperText;
    unsigned m_uiSteps = 0;
    unsigned m_uiStepsDone = 0;
    bool m_bCancellable = false;
    bool m_bCancelled = false;
};

} // namespace qev

#endif
