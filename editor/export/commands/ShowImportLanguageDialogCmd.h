#ifndef QEV_SHOWIMPORTLANGUAGEDIALOGCMD_H
#define QEV_SHOWIMPORTLANGUAGEDIALOGCMD_H

#include "ShowModalDialogCmd.h"

namespace qev
{

// Opens the language import dialog (288): its language combo box (291)
// lists the project's languages, the active one chosen, and its ellipsis
// button (293) opens the file chooser in the project's import folder, for
// language files while the one-language button (289) is selected, else for
// tables, writing the chosen path into the path field (292). Without the
// window, its button or an active language nothing happens.
class ShowImportLanguageDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 288;
    static constexpr Qo_Int32 ONE_LANGUAGE_BUTTON_ID = 289;
    static constexpr Qo_Int32 LANGUAGE_COMBO_BOX_ID = 291;
    static constexpr Qo_Int32 PATH_FIELD_ID = 292;
    static constexpr Qo_Int32 ELLIPSIS_BUTTON_ID = 293;

    ShowImportLanguageDialogCmd();
    ~ShowImportLanguageDialogCmd() override;

    void Do() override;
};

} // namespace qev

#endif
