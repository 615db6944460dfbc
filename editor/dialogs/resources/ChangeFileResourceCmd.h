#ifndef QEV_CHANGEFILERESOURCECMD_H
#define QEV_CHANGEFILERESOURCECMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUICompositeObject;

namespace qev
{
class IDManager;

// What the OK commands of the change dialogs of fonts, sounds and general
// resources share: the chosen file is brought into the kind's folder (a
// different file of its name there is asked about first), the kind's
// record of the old name takes the file and the dialog's values, and the
// ID is renamed when a new name was entered; then the management list
// selects the changed entry and the change dialog closes. Refused input
// ends in one box and leaves the dialog open.
class ChangeFileResourceCmd : public CGUICommand
{
public:
    // One kind's dialog, the names its controls are told under, and its
    // words in the log.
    struct Layout_t
    {
        Qo_Int32 dialogID;
        const char* pDialogName;
        ObjectHandle_t oldIDField;
        ObjectHandle_t newIDField;
        ObjectHandle_t fileField;
        ObjectHandle_t permanentBox;
        ObjectHandle_t markedBox;
        // The management dialog whose list follows the change.
        Qo_Int32 manageDialogID;
        // The workspace's folder kind of the kind's files.
        int folderKind;
        const char* pCommandName;
        // "Font" in "Wrong Font ID?".
        const char* pKindWord;
    };

    // bOverwrite: a different file of the chosen file's name in the folder
    // is overwritten; bKeepExisting: it is kept and used.
    ChangeFileResourceCmd(const Layout_t& layout, bool bOverwrite, bool bKeepExisting);
    ~ChangeFileResourceCmd() override;

    // A missing control throws after its log line.
    void Do() override;

    bool IsOverwrite() const { return m_bOverwrite; }
    bool IsKeepExisting() const { return m_bKeepExisting; }

protected:
    // --- what each kind gives -------------------------------------------------

    virtual IDManager* FindManager() const = 0;
    // Reads the kind's own fields of the dialog; false when one of them is
    // empty.
    virtual bool ReadKindFields(CGUICompositeObject& /*window*/) { return true; }
    // The active set's record of the name takes the path, the flags and the
    // fields read; false when the manager refuses.
    virtual bool ApplyChange(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked) = 0;
    // The question about a different file of the chosen file's name in the
    // folder, whose answers run this command again with a flag set.
    virtual CGUICommand* CreateConflictQuestion() const = 0;

private:
    Layout_t m_Layout;
    bool m_bOverwrite;
    bool m_bKeepExisting;
};

} // namespace qev

#endif
