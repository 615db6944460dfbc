#ifndef QEV_REGISTERNEWFILERESOURCECMD_H
#define QEV_REGISTERNEWFILERESOURCECMD_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "RegisterNewResourceCmd.h"

class CGUICompositeObject;

namespace qev
{
class IDManager;

// What the OK commands of the new-ID dialogs of fonts, sounds and general
// resources share: the ID names and files of the dialog (both separated by
// ";") are checked, a different file of a chosen file's name in the kind's
// folder is asked about first, then each file is brought into the folder
// and registered under its name with the dialog's values, in order; the
// management list is rebuilt and the dialog closes. A refusal ends the run
// (what was registered before it stays) and leaves the dialog open.
class RegisterNewFileResourceCmd : public RegisterNewResourceCmd
{
public:
    // One kind's dialog, the names its controls are told under, and the
    // management dialog that follows.
    struct Layout_t
    {
        Qo_Int32 dialogID;
        const char* pDialogName;
        ObjectHandle_t idField;
        ObjectHandle_t fileField;
        ObjectHandle_t permanentBox;
        ObjectHandle_t markedBox;
        Qo_Int32 manageDialogID;
        // The management list's ID that selects nothing.
        int noEntryID;
        // The workspace's folder kind of the kind's files.
        int folderKind;
        const char* pCommandName;
        // Whether a resource the manager refuses is told in a box.
        bool bTellsRefusal;
    };

    RegisterNewFileResourceCmd(const Layout_t& layout, bool bOverwrite, bool bKeepExisting);
    ~RegisterNewFileResourceCmd() override;

    // A missing control throws after its log line.
    void Do() override;

protected:
    // --- what each kind gives -------------------------------------------------

    virtual IDManager* FindManager() const = 0;
    // Reads the kind's own fields of the dialog.
    virtual void ReadKindFields(CGUICompositeObject& /*window*/) {}
    // The new ID of the file under the name, 0 when the manager refuses it.
    virtual int AddResource(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked) = 0;
    // This command with the answer to the question about different files.
    virtual RegisterNewFileResourceCmd* CreateAnswer(bool bOverwrite, bool bKeepExisting) const = 0;

private:
    Layout_t m_Layout;
};

} // namespace qev

#endif
