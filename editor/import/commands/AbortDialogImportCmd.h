#ifndef ABORTDIALOGIMPORTCMD_H
#define ABORTDIALOGIMPORTCMD_H

#include "HideModalDialogCmd.h"

namespace qev
{

// Cancel of the dialog import's windows: ends the import (what it brought in
// stays) and hides the window.
class AbortDialogImportCmd : public HideModalDialogCmd
{
public:
    explicit AbortDialogImportCmd(const Qo_Int32& dialogID);
    ~AbortDialogImportCmd() override;

    void Do() override;
};

} // namespace qev

#endif
