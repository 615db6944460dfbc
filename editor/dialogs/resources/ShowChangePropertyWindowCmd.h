#ifndef QEV_SHOWCHANGEPROPERTYWINDOWCMD_H
#define QEV_SHOWCHANGEPROPERTYWINDOWCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Opens the change dialog (738) for the one property selected in the
// property manager's table, filled with its name, value and type; nothing
// happens for no or several selected rows, and a standard property is
// refused with a box.
class ShowChangePropertyWindowCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 738;

    ShowChangePropertyWindowCmd();
    ~ShowChangePropertyWindowCmd() override;

    void Do() override;
};

} // namespace qev

#endif
