#ifndef QEV_NEWPROPERTYIDDIALOG_H
#define QEV_NEWPROPERTYIDDIALOG_H

#include "PropertyIDDialog.h"

namespace qev
{

// The modal dialog that adds a property: its ID name, its value and its
// type ("BOOL" at first).
class NewPropertyIDDialog : public PropertyIDDialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 332;
    static constexpr ObjectHandle_t ID_FIELD = 333;
    static constexpr ObjectHandle_t VALUE_FIELD = 334;
    static constexpr ObjectHandle_t TYPE_COMBO = 335;
    static constexpr ObjectHandle_t OK_BUTTON = 336;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 337;

    // The window, empty until it is first needed.
    NewPropertyIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewPropertyIDDialog() override;

    void OnShow() override { BuildControls(); }
};

} // namespace qev

#endif
