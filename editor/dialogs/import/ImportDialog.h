#ifndef QEV_IMPORTDIALOG_H
#define QEV_IMPORTDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal window that imports dialogs of another project: the other
// project's path with its browse button, a dialog name that Add puts into
// the list of dialogs to import and Remove takes out again, OK and Cancel.
// The show command gives the browse and OK buttons their commands.
class ImportDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t PATH_LABEL_ID = 525;
    static constexpr ObjectHandle_t PATH_FIELD_ID = 526;
    static constexpr ObjectHandle_t BROWSE_BUTTON_ID = 527;
    static constexpr ObjectHandle_t DIALOG_NAME_FIELD_ID = 211;
    static constexpr ObjectHandle_t ADD_BUTTON_ID = 529;
    static constexpr ObjectHandle_t DIALOG_LIST_ID = 528;
    static constexpr ObjectHandle_t REMOVE_BUTTON_ID = 530;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 531;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 532;

    ImportDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& dialogID);
    ~ImportDialog() override;

    // Builds the controls at the first show.
    void OnShow() override;
    // The skinned controls request the editor's images, so they are made
    // when the window is first needed, not at start-up; the path field then
    // starts with the project's import path.
    void BuildControls();

private:
    static constexpr Qo_UInt32 WINDOW_FLAGS = 529;
    static constexpr Qo_Int32 TITLE_TEXT = 87;
    static constexpr Qo_Int32 PATH_TEXT = 459;
    static constexpr Qo_Int32 DIALOG_NAME_TEXT = 114;
    static constexpr Qo_Int32 ELLIPSIS_TEXT = 373;
    static constexpr Qo_Int32 ADD_TEXT = 460;
    static constexpr Qo_Int32 REMOVE_TEXT = 461;
    static constexpr Qo_Int32 OK_TEXT = 6;
    static constexpr Qo_Int32 CANCEL_TEXT = 3;
    static constexpr Qo_UInt32 LIST_BACKGROUND = 0xFF434343u;
};

} // namespace qev

#endif
