#ifndef IMPORTADDDIALOGCMD_H
#define IMPORTADDDIALOGCMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"
#include "Qo_Types.h"

namespace qev
{

// The Add button of the window that imports dialogs of another project:
// puts the dialog file of the path field, under the name of the name field,
// into the import's list. A path that names no file and a name that cannot
// be a file name are refused with a message; a file from another folder
// than the first listed one is added only once the user confirms (the
// question's Yes runs this command again, confirmed); a name that is taken
// adds nothing.
class ImportAddDialogCmd : public CGUICommand
{
public:
    ImportAddDialogCmd(Qo_Int32 dialogID, bool bConfirmed);
    ~ImportAddDialogCmd() override;

    void Do() override;

    Qo_Int32 GetDialogID() const { return m_DialogID; }
    bool IsConfirmed() const { return m_bConfirmed; }

private:
    static constexpr ObjectHandle_t PATH_FIELD_ID = 526;
    static constexpr ObjectHandle_t DIALOG_NAME_FIELD_ID = 211;
    static constexpr ObjectHandle_t DIALOG_LIST_ID = 528;
    static constexpr Qo_Int32 CHECK_TITLE_TEXT = 750;
    static constexpr Qo_Int32 NO_FILE_TEXT = 752;
    static constexpr Qo_Int32 BAD_NAME_TEXT = 753;
    static constexpr Qo_Int32 OTHER_FOLDER_TEXT = 724;
    static constexpr Qo_Int32 NAME_TAKEN_TEXT = 722;
    // "Warning", as its icon.
    static constexpr Qo_Int32 NAME_TAKEN_TITLE_TEXT = 751;
    static constexpr Qo_Int32 NO_TEXT = 9;
    static constexpr Qo_Int32 YES_TEXT = 8;

    Qo_Int32 m_DialogID;
    bool m_bConfirmed;
};

} // namespace qev

#endif
