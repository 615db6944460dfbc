#ifndef SHOWIMPORTDIALOGCMD_H
#define SHOWIMPORTDIALOGCMD_H

#include "ObjectHandle_t.h"
#include "ShowModalDialogCmd.h"

namespace qev
{

// The menu's import of dialogs of another project: ends any earlier import,
// empties the import window's path field and its list, gives its browse,
// OK and Cancel buttons their commands and shows it (DialogID 524) modally,
// kept inside the screen. A control that is missing is logged; the window
// shows all the same.
class ShowImportDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 524;

    ShowImportDialogCmd();
    ~ShowImportDialogCmd() override;

    void Do() override;

private:
    static constexpr Qo_Int32 FILE_TYPE_TEXT = 805;
    static constexpr Qo_Int32 CANCEL_TEXT = 3;
    static constexpr ObjectHandle_t PATH_FIELD_ID = 526;
    static constexpr ObjectHandle_t BROWSE_BUTTON_ID = 527;
    static constexpr ObjectHandle_t DIALOG_LIST_ID = 528;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 531;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 532;
};

} // namespace qev

#endif
