/*
 * Prepares the rename window for one attribute and then has it shown modally. Do() reaches the
 * controls that RenameObjectIDDialog made by their IDs alone, so that dialog must have been built
 * before.
 */
#include "ShowRenameObjectIDDialogCmd.h"

#include "ApplyRenameObjectIDCmd.h"
#include "CGUI.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUIServices.h"
#include "DialogManager.h"
#include "ObjectIDManager.h"
#include "ShowModalDialogCmd.h"
#include "Workspace.h"

qev::ShowRenameObjectIDDialogCmd::ShowRenameObjectIDDialogCmd(AttributeManager* pManager,
                                                              const AttributeIndex& attribute,
                                                              const CGUIValue& currentValue)
    : CGUICommand(0, 0, true), m_pManager(pManager), m_Attribute(attribute), m_CurrentValue(currentValue)
{
}

qev::ShowRenameObjectIDDialogCmd::~ShowRenameObjectIDDialogCmd() = default;

void qev::ShowRenameObjectIDDialogCmd::Do()
{
    CGUI* pApplication = CGUI::GetInstance();
    CGUIObject* pOldName = pApplication->GetAndCheckObjectByID(OLD_NAME_FIELD_ID, Qo_String("old object-ID"));
    // The old name is written at each showing, as the field still holds the one of the last
    // attribute. The new name's field is not touched and keeps its text.
    if (auto* pField = dynamic_cast<CGUIBaseInputField*>(pOldName))
        pField->SetText(m_CurrentValue.ToString());
    // A new apply command for this attribute replaces the one of the last
    // showing.
    CGUIObject* pOk = pApplication->GetAndCheckObjectByID(OK_BUTTON_ID, Qo_String("new object ID OK button"));
    // The apply command gets the object-ID manager of the workspace open at this moment, so Do()
    // needs an open workspace.
    if (auto* pButton = dynamic_cast<CGUIBaseButton*>(pOk))
        pButton->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new ApplyRenameObjectIDCmd(
            DIALOG_ID, m_pManager, m_Attribute, Workspace::GetOpenWorkspace()->GetObjectIDM())));
    // The showing is requested after the wiring, and the focus goes to the new name's field (747),
    // not to the grayed one.
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
        new ShowModalDialogCmd(DIALOG_ID, FOCUS_OBJECT_ID, DialogManager::POSITION_INTO_VIEW)));
}
