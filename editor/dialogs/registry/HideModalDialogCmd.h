#ifndef HIDEMODALDIALOGCMD_H
#define HIDEMODALDIALOGCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{
class DialogManager;

// Hides one of the editor's registered modal windows; an unregistered
// DialogID hides nothing.
class HideModalDialogCmd : public CGUICommand
{
public:
    explicit HideModalDialogCmd(const Qo_Int32& dialogID);
    ~HideModalDialogCmd() override;

    void Do() override;

    Qo_Int32 GetDialogID() const { return m_DialogID; }

protected:
    // The editor's dialog registry; null without the editor's application
    // object.
    static DialogManager* FindDialogManager();

private:
    Qo_Int32 m_DialogID;
};

} // namespace qev

#endif
