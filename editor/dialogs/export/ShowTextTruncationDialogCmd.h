#ifndef QEV_SHOWTEXTTRUNCATIONDIALOGCMD_H
#define QEV_SHOWTEXTTRUNCATIONDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Starts the check for truncated texts: with unsaved changes, and when it
// is to ask, the user is first asked whether to save (either answer then
// checks); otherwise the result window is titled after the active
// language, its table emptied and the check queued, the text manager
// closed and the result window shown in front, not modal.
class ShowTextTruncationDialogCmd : public ShowModalDialogCmd
{
public:
    ShowTextTruncationDialogCmd(Qo_Int32 dialogID, bool bAskToSave);
    ~ShowTextTruncationDialogCmd() override;

    void Do() override;

    bool IsAskingToSave() const { return m_bAskToSave; }

private:
    bool m_bAskToSave;
    Qo_Int32 m_ResultDialogID;
};

} // namespace qev

#endif
