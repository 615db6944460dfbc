/*
 * The constructor makes only the framed window and its help link; the controls follow at the first
 * OnShow through BuildControls. ProjectLocationFields lays them out from the object IDs given here
 * and ties the two buttons to their commands. OK starts SaveProjectAsCmd at its check step, Cancel
 * just hides the window.
 */
#include "SaveProjectAsDialog.h"

#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "ProjectLocationFields.h"
#include "SaveProjectAsCmd.h"

namespace
{
constexpr Qo_Int32 SAVE_AS_TITLE_TEXT = 34;
} // namespace

qev::SaveProjectAsDialog::SaveProjectAsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true, SAVE_AS_TITLE_TEXT);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/menu/file#save-project-as"));
}

qev::SaveProjectAsDialog::~SaveProjectAsDialog() = default;

void qev::SaveProjectAsDialog::BuildControls()
{
    // OnShow comes here at every show; without the flag each show would add another set of
    // controls with the same object IDs.
    if (m_bControlsBuilt)
        return;
    m_bControlsBuilt = true;
    const ProjectLocationFields::Layout_t layout{
        BROWSE_BUTTON_ID,
        FOLDER_FIELD_ID,
        NAME_FIELD_ID,
        NAME_LABEL_ID,
        OK_BUTTON_ID,
        CANCEL_BUTTON_ID,
        true,
        {FOLDER_FIELD_ID, BROWSE_BUTTON_ID, NAME_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID}};
    ProjectLocationFields::Create(GetMainObject(), layout,
                                  NSmartPtr::SharedPtr<CGUICommand>(new SaveProjectAsCmd(SaveProjectAsCmd::STEP_CHECK)),
                                  NSmartPtr::SharedPtr<CGUICommand>(new HideModalDialogCmd(GetDialogID())));
}

void qev::SaveProjectAsDialog::OnShow()
{
    BuildControls();
}
