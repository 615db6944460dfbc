/*
 * Writes the paths selected in a file dialog into an input field, then hands an optional follow-up
 * command to the command handler. The field is searched below the given parent, or in the whole
 * GUI when the parent ID is 0.
 */
#include "FileDialogActionCmd.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUITrace.h"

qev::FileDialogActionCmd::FileDialogActionCmd(ObjectHandle_t targetFieldID, ObjectHandle_t parentID,
                                              NSmartPtr::SharedPtr<CGUICommand> pFollowUp)
    : m_TargetFieldID(targetFieldID),
      m_ParentID(parentID),
      m_pFollowUp(pFollowUp)
{
    SetTagName(Qo_String("FileDialogActionCmd"));
}

qev::FileDialogActionCmd::FileDialogActionCmd(ObjectHandle_t targetFieldID,
                                              NSmartPtr::SharedPtr<CGUICommand> pFollowUp)
    : FileDialogActionCmd(targetFieldID, 0, pFollowUp)
{
}

qev::FileDialogActionCmd::~FileDialogActionCmd() = default;

void qev::FileDialogActionCmd::Do()
{
    CGUICompositeObject* pSearched = CGUI::GetInstance();
    if (pSearched == nullptr)
        throw CGUIException();
    if (m_ParentID != 0)
        pSearched = dynamic_cast<CGUICompositeObject*>(pSearched->GetAndCheckObjectByID(m_ParentID, "parent"));
    // With field ID 0, or a parent that cannot hold children, only the follow-up is left to run.
    if (pSearched != nullptr && m_TargetFieldID != 0)
    {
        auto* pField = dynamic_cast<CGUIBaseInputField*>(
            pSearched->GetAndCheckObjectByID(m_TargetFieldID, "directory input field"));
        if (pField == nullptr)
        {
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
                "ERROR: ", "FileDialogActionCmd::Do: The target object is no input field.\n", "", "");
            // The exception also keeps the follow-up from running on a field that was never
            // filled.
            throw CGUIException();
        }
        Qo_String text;
        const std::vector<Qo_String>& paths = GetSelectedPaths();
        // Paths are joined by semicolons: "a" and "b" give "a;b", a single path stays bare, and no
        // selection empties the field.
        for (size_t i = 0; i < paths.size(); ++i)
            text = i == 0 ? paths[i] : text + ";" + paths[i];
        pField->SetText(text);
        pField->InvalidateArea();
    }
    // Comes last so that the follow-up finds the new text in the field.
    if (m_pFollowUp.Get() != nullptr)
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(m_pFollowUp);
}
