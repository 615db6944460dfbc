/*
 * Only picks the control IDs and the title for the base PropertyIDDialog, which gets them as a
 * constant layout; the controls are built by BuildControls, called on each showing.
 */
#include "NewPropertyIDDialog.h"

namespace new_property_id_dialog
{
using Self = qev::NewPropertyIDDialog;
constexpr Qo_Int32 TEXT_TITLE = 713;
// Matched by position to the fields of Layout_t, so the order must stay.
constexpr Self::Layout_t LAYOUT = {
    Self::ID_FIELD, 0, Self::VALUE_FIELD, Self::TYPE_COMBO, Self::OK_BUTTON, Self::CANCEL_BUTTON, TEXT_TITLE, true};
} // namespace new_property_id_dialog

qev::NewPropertyIDDialog::NewPropertyIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : PropertyIDDialog(pParent, fX, fY, fWidth, fHeight, dialogID, new_property_id_dialog::LAYOUT)
{
}

qev::NewPropertyIDDialog::~NewPropertyIDDialog() = default;
