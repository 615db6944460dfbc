#ifndef QEV_NEWIMAGEIDDIALOG_H
#define QEV_NEWIMAGEIDDIALOG_H

#include "Dialog.h"
#include "ObjectHandle_t.h"

namespace qev
{

// The modal dialog that adds images: one or more files (and as many ID
// names, both separated by ";") with their export format and flags. Its
// file chooser starts in the project's images folder; what was typed stays
// until the next use.
class NewImageIDDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 708;
    static constexpr ObjectHandle_t ID_FIELD = 709;
    static constexpr ObjectHandle_t FILE_FIELD = 710;
    static constexpr ObjectHandle_t CHOOSER_BUTTON = 711;
    static constexpr ObjectHandle_t PERMANENT_BOX = 712;
    static constexpr ObjectHandle_t FORMAT_COMBO = 713;
    static constexpr ObjectHandle_t MARKED_BOX = 714;
    static constexpr ObjectHandle_t OK_BUTTON = 715;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 716;

    // The window, empty until it is first needed.
    NewImageIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewImageIDDialog() override;

    // Every control, made once, when the window is first needed.
    void BuildControls();
    // A new file chooser for the images folder of the project open now.
    void OnShow() override;
};

} // namespace qev

#endif
