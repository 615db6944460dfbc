#ifndef QEV_CHANGEPROPERTYIDDIALOG_H
#define QEV_CHANGEPROPERTYIDDIALOG_H

#include "PropertyIDDialog.h"

namespace qev
{

// The modal dialog that changes the name, the value and the type of one
// project property; the command that shows it fills it first.
class ChangePropertyIDDialog : public PropertyIDDialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 738;
    static constexpr ObjectHandle_t OLD_ID_FIELD = 739;
    static constexpr ObjectHandle_t NEW_ID_FIELD = 740;
    static constexpr ObjectHandle_t VALUE_FIELD = 741;
    static constexpr ObjectHandle_t TYPE_COMBO = 742;
    static constexpr ObjectHandle_t OK_BUTTON = 743;
    static constexpr ObjectHandle_t CANCEL_BUTTON = 744;

    // The window, empty until it is first needed.
    ChangePropertyIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangePropertyIDDialog() override;

    void OnShow() override { BuildControls(); }
};

} // namespace qev

#endif
