#ifndef QEV_TEXTTRUNCATIONDIALOG_H
#define QEV_TEXTTRUNCATIONDIALOG_H

#include "Dialog.h"

namespace qev
{

// The tool window that lists the texts of the project's dialogs that do not
// fit their objects in the active language: per row the dialog, the
// owner's class, object ID and text ID and the text. Selecting a row opens
// that dialog and selects the object. It is shown without being modal and
// stays until its close button is pressed. The controls are made when
// first needed. GUI thread only.
class TextTruncationDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 607;
    static constexpr ObjectHandle_t TABLE_ID = 608;
    // The close button, which Escape clicks as well.
    static constexpr ObjectHandle_t CLOSE_BUTTON_ID = 609;

    TextTruncationDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~TextTruncationDialog() override;

    // Makes the controls once; later calls do nothing.
    void BuildControls();

    void OnShow() override;
};

} // namespace qev

#endif
