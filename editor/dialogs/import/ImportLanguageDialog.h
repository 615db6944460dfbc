#ifndef QEV_IMPORTLANGUAGEDIALOG_H
#define QEV_IMPORTLANGUAGEDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that imports texts from a file: into the language chosen
// in the combo box from a language file, or into the languages a table
// names (which disables the combo box). The radio buttons choose the kind
// (one language selected at first) and give the ellipsis button the file
// chooser for it, OK imports (ImportLanguageSetCmd), Cancel and Escape hide
// the window. Kind and file name stay between showings.
class ImportLanguageDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t ONE_LANGUAGE_BUTTON_ID = 289;
    static constexpr ObjectHandle_t ALL_LANGUAGES_BUTTON_ID = 290;
    static constexpr ObjectHandle_t LANGUAGE_COMBO_BOX_ID = 291;
    static constexpr ObjectHandle_t FILE_FIELD_ID = 292;
    static constexpr ObjectHandle_t ELLIPSIS_BUTTON_ID = 293;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 295;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 296;

    ImportLanguageDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~ImportLanguageDialog() override;
};

} // namespace qev

#endif
