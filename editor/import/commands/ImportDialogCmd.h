#ifndef IMPORTDIALOGCMD_H
#define IMPORTDIALOGCMD_H

#include "HideModalDialogCmd.h"
#include "ObjectHandle_t.h"

namespace qev
{

// OK of the window that imports dialogs of another project: with dialogs in
// its list it hides the window and opens the window that prepares their
// resources, searching from the first listed dialog's file; an empty list
// warns and keeps the window open.
class ImportDialogCmd : public HideModalDialogCmd
{
public:
    explicit ImportDialogCmd(const Qo_Int32& dialogID);
    ~ImportDialogCmd() override;

    void Do() override;

private:
    static constexpr ObjectHandle_t DIALOG_LIST_ID = 528;
    static constexpr Qo_Int32 EMPTY_LIST_TEXT = 723;
    static constexpr Qo_Int32 FAILED_TEXT = 721;
};

} // namespace qev

#endif
