#include "NewProjectDialog.h"

#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "NewProjectCmd.h"
#include "ProjectLocationFields.h"

namespace
{
constexpr Qo_Int32 NEW_PROJECT_TITLE_TEXT = 28;
} // namespace

qev::NewProjectDialog::NewProjectDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                        const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true, NEW_PROJECT_TITLE_TEXT);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/menu/file#new-project"));
}

qev::NewProjectDialog::~NewProjectDialog() = default;

void qev::NewProjectDialog::BuildControls()
{
    if (m_bControlsBuilt)
        return;
    m_bControlsBuilt = true;
    const ProjectLocationFields::Layout_t layout{BROWSE_BUTTON_ID,
                                                 FOLDER_FIELD_ID,
                                                 NAME_FIELD_ID,
                                                 NAME_LABEL_ID,
                                                 OK_BUTTON_ID,
                                                 CANCEL_BUTTON_ID,
                                                 false,
                                                 {BROWSE_BUTTON_ID, NAME_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID}};
    ProjectLocationFields::Create(
        GetMainObject(), layout, NSmartPtr::SharedPtr<CGUICommand>(new NewProjectCmd(NewProjectCmd::MODE_CHECK)),
        NSmartPtr::SharedPtr<CGUICommand>(new HideModalDialogCmd(GetDialogID())));
}

void qev::NewProjectDialog::OnShow()
{
    BuildControls();
}
