#ifndef IMPORTADDDIALOGCMD_H
#define IMPORTADDDIALOGCMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"
#include "Qo_Types.h"

namespace qev
{

// The Add button of the window that imports dialogs of another project:
// puts the name in the window's dialog-name field into its list of dialogs
// to import. An empty name adds nothing; a missing control is logged.
class ImportAddDialogCmd : public CGUICommand
{
public:
    ImportAddDialogCmd(Qo_Int32 dialogID, bool bFlag);
    ~ImportAddDialogCmd() override;

    void Do() override;

    Qo_Int32 GetDialogID() const { return m_DialogID; }
    bool GetFlag() const { return m_bFlag; }

private:
    static constexpr ObjectHandle_t DIALOG_NAME_FIELD_ID = 211;
    static constexpr ObjectHandle_t DIALOG_LIST_ID = 528;

    Qo_Int32 m_DialogID;
    bool m_bFlag;
};

} // namespace qev

#endif
