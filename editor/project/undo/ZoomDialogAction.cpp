/*
 * Undo and redo of a zoom in the workspace view between two objects of the current dialog. The
 * constructor works out the text of the history row once. Both directions then go through ZoomTo,
 * which looks the object up again by its UUID, so no object pointer is kept between steps.
 */
#include "ZoomDialogAction.h"

#include "CGUIObject.h"
#include "CommonHelpers.h"
#include "EditedDialogList.h"
#include "EditedDialogView.h"
#include "EditorTexts.h"

namespace zoom_dialog_action
{
// The row of the project history.
constexpr Qo_Int32 TEXT_DIALOG = 115;
} // namespace zoom_dialog_action

namespace qev
{

ZoomDialogAction::ZoomDialogAction(const UUID_t& fromUUID, const UUID_t& toUUID)
    : m_FromUUID(fromUUID),
      m_ToUUID(toUUID)
{
    if (EditedDialogList* pDialogs = FindDialogList())
        m_DialogName = pDialogs->GetCurrentDialogName();
    // Back to the whole dialog, or one composite shown alone.
    using namespace zoom_dialog_action;
    CGUIObject* pDialog = FindCurrentDialog();
    const Qo_String shown = NameOfObject(toUUID);
    // A missing dialog or a target without a name also falls back to the dialog's text.
    const bool bWhole = pDialog == nullptr || pDialog->GetUUID() == toUUID || shown.IsEmpty();
    m_Description = bWhole ? Describe(TEXT_DIALOG, m_DialogName) : Describe(EditorText(EditorTextID::HISTORY_SHOWN_ALONE), shown);
}

ZoomDialogAction::~ZoomDialogAction() = default;

bool ZoomDialogAction::Undo()
{
    return ZoomTo(m_FromUUID);
}

bool ZoomDialogAction::Redo()
{
    return ZoomTo(m_ToUUID);
}

bool ZoomDialogAction::ZoomTo(const UUID_t& uuid)
{
    CGUIObject* pDialog = FindCurrentDialog();
    EditedDialogView* pView = FindWorkspaceView();
    if (pDialog == nullptr || pView == nullptr)
        return false;
    // The whole dialog is shown first, so a target that is not composite leaves the view there.
    pView->SetCurrentDialog(pDialog, true);
    CGUIObject* pObject = CommonHelpers::FindObjectByUUID(uuid, pDialog);
    if (pObject == nullptr)
        return false;
    if (pObject->IsComposite())
        pView->SetCurrentDialog(pObject, true);
    return true;
}

} // namespace qev
