#ifndef FILEDIALOGACTIONCMD_H
#define FILEDIALOGACTIONCMD_H

#include "NSmartPtrSharedPtr.h"
#include "ObjectHandle_t.h"
#include "QEVFileDialogActionCmd.h"

namespace qev
{

// The standard result of a file dialog: the chosen paths, joined by ";",
// become the text of an input field of the dialog that asked, and then an
// optional follow-up command is queued.
class FileDialogActionCmd : public QEVFileDialogActionCmd
{
public:
    // The field is searched in the composite of the parent ID (0: the whole
    // application object); target ID 0 names no field.
    FileDialogActionCmd(ObjectHandle_t targetFieldID, ObjectHandle_t parentID,
                        NSmartPtr::SharedPtr<CGUICommand> pFollowUp);
    FileDialogActionCmd(ObjectHandle_t targetFieldID, NSmartPtr::SharedPtr<CGUICommand> pFollowUp);
    ~FileDialogActionCmd() override;

    // A missing parent or field throws CGUIException after its log line; a
    // parent that is no composite sets no field.
    void Do() override;

    ObjectHandle_t GetTargetFieldID() const { return m_TargetFieldID; }
    ObjectHandle_t GetParentID() const { return m_ParentID; }
    const NSmartPtr::SharedPtr<CGUICommand>& GetFollowUpCmd() const { return m_pFollowUp; }

private:
    ObjectHandle_t m_TargetFieldID;
    ObjectHandle_t m_ParentID;
    NSmartPtr::SharedPtr<CGUICommand> m_pFollowUp;
};

} // namespace qev

#endif
