#ifndef QEV_MANAGESETSDIALOG_H
#define QEV_MANAGESETSDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog in which the user creates (empty or as a copy of another
// set), removes and renames the sets of one resource kind. Its left column
// chooses the mode; each mode shows its own fields and confirm button, and
// the close button (also Escape) ends it in the neutral mode, which lists
// the kind's sets. Which kind it
// works on is set by ShowManageSetsCmd each time it is shown.
class ManageSetsDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 254;
    // The mode buttons and the close button of the left column.
    static constexpr ObjectHandle_t NEW_SET_BUTTON = 259;
    static constexpr ObjectHandle_t REMOVE_SET_BUTTON = 261;
    static constexpr ObjectHandle_t RENAME_SET_BUTTON = 260;
    static constexpr ObjectHandle_t CLOSE_BUTTON = 270;
    // The captions of the name field (create, rename mode) and of the set
    // combo (create with copy, remove, rename mode).
    static constexpr ObjectHandle_t CREATE_NAME_CAPTION = 255;
    static constexpr ObjectHandle_t RENAME_NAME_CAPTION = 256;
    static constexpr ObjectHandle_t COPY_CAPTION = 265;
    static constexpr ObjectHandle_t REMOVE_CAPTION = 266;
    static constexpr ObjectHandle_t RENAME_CAPTION = 267;
    static constexpr ObjectHandle_t NAME_FIELD = 257;
    static constexpr ObjectHandle_t SET_COMBO = 268;
    static constexpr ObjectHandle_t COPY_CHECK_BOX = 269;
    static constexpr ObjectHandle_t CREATE_BUTTON = 262;
    static constexpr ObjectHandle_t REMOVE_BUTTON = 264;
    static constexpr ObjectHandle_t RENAME_BUTTON = 263;
    // The kind's sets, the active one selected: what the window shows while
    // no mode is chosen, where the modes show their fields.
    static constexpr ObjectHandle_t SET_LIST = 258;

    // The window, empty until it is first needed.
    ManageSetsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageSetsDialog() override;

    // Every control of every mode, in the neutral mode, made once: the
    // skinned controls request the editor's images, so they are made when
    // the window is first needed, not at start-up.
    void BuildControls();
    void OnShow() override;
};

} // namespace qev

#endif
