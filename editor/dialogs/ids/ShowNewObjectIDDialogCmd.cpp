/*
 * Prepares the new-object-ID window for one attribute and then has it shown modally. Do() finds
 * the window's controls by their IDs in the application, so the dialog must already exist when the
 * command runs.
 */
#include "ShowNewObjectIDDialogCmd.h"

#include "ApplyNewObjectIDCmd.h"
#include "CGUI.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUIServices.h"
#include "ObjectIDManager.h"
#include "Workspace.h"
#include "DialogManager.h"
#include "ShowModalDialogCmd.h"

qev::ShowNewObjectIDDialogCmd::ShowNewObjectIDDialogCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                                        const Qo_String& proposedName)
    : CGUICommand(0, 0, true), m_pManager(pManager), m_Attribute(attribute), m_ProposedName(proposedName)
{
}

qev::ShowNewObjectIDDialogCmd::~ShowNewObjectIDDialogCmd() = default;

void qev::ShowNewObjectIDDialogCmd::Do()
{
    // A new apply command for this attribute replaces the one of the last
    // showing.
    CGUI* pApplication = CGUI::GetInstance();
    CGUIObject* pName = pApplication->GetAndCheckObjectByID(FOCUS_OBJECT_ID, Qo_String("new object-ID name"));
    auto* pField = dynamic_cast<CGUIBaseInputField*>(pName);
    // An empty proposal must not reach SetText(), or it would wipe the text that the field is
    // meant to keep.
    if (pField != nullptr && !m_ProposedName.IsEmpty())
        pField->SetText(m_ProposedName);
    CGUIObject* pOk = pApplication->GetAndCheckObjectByID(OK_BUTTON_ID, Qo_String("new object ID OK button"));
    // The object-ID manager is taken from the workspace open when Do() runs, not when this command
    // was made, so a workspace must be open by then.
    if (auto* pButton = dynamic_cast<CGUIBaseButton*>(pOk))
        pButton->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(
            new ApplyNewObjectIDCmd(DIALOG_ID, m_pManager, m_Attribute,
                                    Workspace::GetOpenWorkspace()->GetObjectIDM())));
    // Showing comes last, so the name and the OK command are in place before the user can press
    // anything.
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
        new ShowModalDialogCmd(DIALOG_ID, FOCUS_OBJECT_ID, DialogManager::POSITION_INTO_VIEW)));
}
