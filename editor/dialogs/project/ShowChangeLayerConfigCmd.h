#ifndef QEV_SHOWCHANGELAYERCONFIGCMD_H
#define QEV_SHOWCHANGELAYERCONFIGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Shows the layer dialog for the settings window's layer table: to add a
// layer (empty fields, RGB565) or to change the selected row (its values).
// OK gets the command that does the one or the other.
class ShowChangeLayerConfigCmd : public ShowModalDialogCmd
{
public:
    explicit ShowChangeLayerConfigCmd(bool bAdd);
    ~ShowChangeLayerConfigCmd() override;

    // Nothing without the settings window's table; the dialog is shown also
    // when its window lacks its fields. A missing colour-format combo box is
    // logged and thrown.
    void Do() override;

    bool IsAdding() const { return m_bAdd; }

private:
    bool m_bAdd;
};

} // namespace qev

#endif
