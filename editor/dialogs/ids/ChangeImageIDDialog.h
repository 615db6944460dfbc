#ifndef QEV_CHANGEIMAGEIDDIALOG_H
#define QEV_CHANGEIMAGEIDDIALOG_H

#include "Dialog.h"
#include "ObjectHandle_t.h"

namespace qev
{

// The modal dialog that changes one image: another file, a new ID name, the
// export format and the flags. The current name is shown but cannot be
// edited.
class ChangeImageIDDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 717;
    static constexpr ObjectHandle_t OLD_ID_FIELD = 718;
    static constexpr ObjectHandle_t NEW_ID_FIELD = 719;
    static constexpr ObjectHandle_t FILE_FIELD = 720;
    static constexpr ObjectHandle_t CHOOSER_BUTTON = 711;
    static constexpr ObjectHandle_t PERMANENT_BOX = 722;
    static constexpr ObjectHandle_t FORMAT_COMBO = 723;
    static constexpr ObjectHandle_t MARKED_BOX = 724;
    static constexpr ObjectHandle_t OK_BUTTON = 725;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 726;

    // The window, empty until it is first needed.
    ChangeImageIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangeImageIDDialog() override;

    // Every control and the file chooser, made once, when the window is
    // first needed.
    void BuildControls();
    void OnShow() override;
};

} // namespace qev

#endif
