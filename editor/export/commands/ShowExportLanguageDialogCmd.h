#ifndef QEV_SHOWEXPORTLANGUAGEDIALOGCMD_H
#define QEV_SHOWEXPORTLANGUAGEDIALOGCMD_H

#include "ObjectHandle_t.h"
#include "ShowModalDialogCmd.h"

namespace qev
{

// Opens the language export dialog (297) with its language combo box (301)
// listing the project's languages, the active one chosen. Without an active
// language nothing happens.
class ShowExportLanguageDialogCmd : public ShowModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 297;
    static constexpr Qo_Int32 LANGUAGE_COMBO_BOX_ID = 301;

    ShowExportLanguageDialogCmd();
    ~ShowExportLanguageDialogCmd() override;

    void Do() override;

    // Fills the combo box with the project's languages, the active one
    // chosen; false, filling nothing, without an open project or an active
    // language.
    static bool FillLanguages(ObjectHandle_t comboBoxID);
};

} // namespace qev

#endif
