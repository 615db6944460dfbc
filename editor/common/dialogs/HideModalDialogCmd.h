#ifndef HIDEMODALDIALOGCMD_H
#define HIDEMODALDIALOGCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{
// Hides one of the editor's registered modal windows; an unregistered
// DialogID hides nothing.
class HideModalDialogCmd : public CGUICommand
{
public:
    explicit HideModalDialogCmd(const Qo_Int32& dialogID);
    ~HideModalDialogCmd() override;

    void Do() override;

    Qo_Int32 GetDialogID() const { return m_DialogID; }

private:
    Qo_Int32 m_DialogID;
};

} // namespace qev

#endif
