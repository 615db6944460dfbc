#ifndef QEV_EXPORTLANGUAGEDIALOG_H
#define QEV_EXPORTLANGUAGEDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that exports the project's texts: one language as a
// language file or all languages side by side as a table. The radio buttons
// choose the mode (one language selected at first; all languages disables
// the language combo box), the ellipsis button opens the save dialog for
// the chosen mode, OK writes the file (ExportLanguageSetCmd), Cancel and
// Escape hide the window. Mode and file name stay between showings.
class ExportLanguageDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t ONE_LANGUAGE_BUTTON_ID = 298;
    static constexpr ObjectHandle_t ALL_LANGUAGES_BUTTON_ID = 299;
    static constexpr ObjectHandle_t LANGUAGE_COMBO_BOX_ID = 301;
    static constexpr ObjectHandle_t FILE_FIELD_ID = 302;
    static constexpr ObjectHandle_t ELLIPSIS_BUTTON_ID = 303;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 304;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 305;
    // The description of the save dialog's language file types.
    static constexpr Qo_Int32 LANGUAGE_FILES_TEXT = 172;

    ExportLanguageDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~ExportLanguageDialog() override;
};

} // namespace qev

#endif
