#ifndef SHOWEXPORTDIALOGCMD_H
#define SHOWEXPORTDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Fills the export dialog from the project settings and shows it, pulled
// into view, with the focus on its cancel button. Its OK button gets a new
// ExportResourcesCmd, so each export starts afresh.
class ShowExportDialogCmd : public ShowModalDialogCmd
{
public:
    explicit ShowExportDialogCmd(const Qo_Int32& dialogID);
    ~ShowExportDialogCmd() override;

    void Do() override;

private:
    // The advice on changed IDs, shown or not, and the window's height.
    void ShowAdvice();
    // The labels, commands and values; a missing control is logged and
    // thrown as CGUIException.
    void Fill();
};

} // namespace qev

#endif
