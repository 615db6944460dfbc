#ifndef CREATEREMOVERENAMESETCMD_H
#define CREATEREMOVERENAMESETCMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUICompositeObject;

namespace qev
{

// The command of every button of the set dialog, told apart by the
// button's object ID: the mode buttons switch the dialog's mode, the
// confirm buttons create, remove or rename a set of the command's resource
// kind (and show the dialog again on success), and the close button ends the
// dialog in the neutral mode. A refused input is told in one message box and
// changes nothing; the kind's management dialog and the export
// configurations follow every change.
class CreateRemoveRenameSetCmd : public CGUICommand
{
public:
    // Editor texts of the messages.
    static constexpr Qo_Int32 TEXT_NAME_EMPTY = 195;
    static constexpr Qo_Int32 TEXT_NAME_TAKEN = 196;
    static constexpr Qo_Int32 TEXT_LANGUAGE_TAKEN = 197;
    static constexpr Qo_Int32 TEXT_REFUSED = 195;
    static constexpr Qo_Int32 TEXT_LAST_SET_TITLE = 191;
    static constexpr Qo_Int32 TEXT_LAST_SET = 187;

    CreateRemoveRenameSetCmd(Qo_Int32 kind, ObjectHandle_t buttonID);
    ~CreateRemoveRenameSetCmd() override;

    // A missing control of the dialog, a source set that does not exist
    // and an old name that names no set throw and leave the dialog as it
    // was.
    void Do() override;

    Qo_Int32 GetKind() const { return m_Kind; }
    ObjectHandle_t GetButtonID() const { return m_ButtonID; }

    // Every control of the modes hidden: the neutral mode.
    static void ResetControls(CGUICompositeObject& dialog);

private:
    bool DoCreate();
    bool DoRemove();
    bool DoRename();
    // The warning that a set of the name exists.
    void ShowNameTaken(const Qo_String& name) const;

    Qo_Int32 m_Kind;
    ObjectHandle_t m_ButtonID;
};

} // namespace qev

#endif
