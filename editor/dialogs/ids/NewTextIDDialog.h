#ifndef QEV_NEWTEXTIDDIALOG_H
#define QEV_NEWTEXTIDDIALOG_H

#include "Dialog.h"
#include "ObjectHandle_t.h"

namespace qev
{

// The modal dialog that asks for the name of one new text ID; its OK
// button creates it. It opens with an empty name field, which its showing
// focuses. The controls are made on the first showing.
class NewTextIDDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 660;
    static constexpr ObjectHandle_t ID_FIELD = 661;
    static constexpr ObjectHandle_t OK_BUTTON = 662;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 663;

    NewTextIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewTextIDDialog() override;

    // Makes the controls once; later calls do nothing.
    void BuildControls();
    // Builds the controls and empties the name field.
    void OnShow() override;
};

} // namespace qev

#endif
