#ifndef SHOWMODALDIALOGCMD_H
#define SHOWMODALDIALOGCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// Shows one of the editor's registered windows modally, placed by the
// position mode and with the focus on the given object (0: the window's
// first focus candidate). An unregistered DialogID shows nothing.
class ShowModalDialogCmd : public CGUICommand
{
public:
    ShowModalDialogCmd(const Qo_Int32& dialogID, const Qo_Int32& focusObjectID, const Qo_Int32& iPositionMode);
    ~ShowModalDialogCmd() override;

    void Do() override;

    Qo_Int32 GetDialogID() const { return m_DialogID; }
    Qo_Int32 GetFocusObjectID() const { return m_FocusObjectID; }
    Qo_Int32 GetPositionMode() const { return m_iPositionMode; }

private:
    Qo_Int32 m_DialogID;
    Qo_Int32 m_FocusObjectID;
    Qo_Int32 m_iPositionMode;
};

} // namespace qev

#endif
