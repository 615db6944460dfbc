#ifndef SHOWIMPORTPSDFILEDIALOGCMD_H
#define SHOWIMPORTPSDFILEDIALOGCMD_H

#include "ObjectHandle_t.h"
#include "ShowModalDialogCmd.h"

namespace qev
{

// The menu's Photoshop import: gives the import dialog (DialogID 533) its OK
// command, which reads the file, and a browse button that chooses a ".psd"
// file from the project's import path, then shows the dialog modally, kept
// inside the screen. A control that is missing is logged; the dialog shows
// all the same.
class ShowImportPSDFileDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 533;

    ShowImportPSDFileDialogCmd();
    ~ShowImportPSDFileDialogCmd() override;

    void Do() override;

private:
    static constexpr Qo_Int32 FILE_TYPE_TEXT = 806;
    static constexpr ObjectHandle_t FILE_FIELD_ID = 535;
    static constexpr ObjectHandle_t BROWSE_BUTTON_ID = 536;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 537;
};

} // namespace qev

#endif
