/*
 * Sets up the shared property dialog as the one that changes a property: the constructor hands
 * LAYOUT to the base class, whose BuildControls runs on every show.
 */
#include "ChangePropertyIDDialog.h"

namespace change_property_id_dialog
{
using Self = qev::ChangePropertyIDDialog;
constexpr Qo_Int32 TEXT_TITLE = 714;
// Entries are matched by position and the IDs share one type, so two swapped IDs would still
// compile.
constexpr Self::Layout_t LAYOUT = {Self::NEW_ID_FIELD, Self::OLD_ID_FIELD,  Self::VALUE_FIELD, Self::TYPE_COMBO,
                                   Self::OK_BUTTON,    Self::CANCEL_BUTTON, TEXT_TITLE,        false};
} // namespace change_property_id_dialog

qev::ChangePropertyIDDialog::ChangePropertyIDDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                    const float& fY, const float& fWidth, const float& fHeight,
                                                    const ObjectHandle_t& dialogID)
    : PropertyIDDialog(pParent, fX, fY, fWidth, fHeight, dialogID, change_property_id_dialog::LAYOUT)
{
}

qev::ChangePropertyIDDialog::~ChangePropertyIDDialog() = default;
