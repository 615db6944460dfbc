#ifndef IMPORTREMOVEDIALOGCMD_H
#define IMPORTREMOVEDIALOGCMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"
#include "Qo_Types.h"

namespace qev
{

// The Remove button of the window that imports dialogs of another project:
// takes the selected entries out of its list of dialogs to import. A
// missing control is logged.
class ImportRemoveDialogCmd : public CGUICommand
{
public:
    explicit ImportRemoveDialogCmd(Qo_Int32 dialogID);
    ~ImportRemoveDialogCmd() override;

    void Do() override;

    Qo_Int32 GetDialogID() const { return m_DialogID; }

private:
    static constexpr ObjectHandle_t DIALOG_LIST_ID = 528;

    Qo_Int32 m_DialogID;
};

} // namespace qev

#endif
