#ifndef QEV_RENAMEOBJECTIDDIALOG_H
#define QEV_RENAMEOBJECTIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that renames the object ID an object-ID attribute shows:
// the current name (746, shown grayed out, for display only), the new name
// (747), OK (748), whose command the show command gives it at every
// showing, and Cancel (749), which only hides the window. Escape clicks
// Cancel, Return OK. The new name typed last stays.
class RenameObjectIDDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t OLD_NAME_FIELD_ID = 746;
    static constexpr ObjectHandle_t NEW_NAME_FIELD_ID = 747;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 748;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 749;

    RenameObjectIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~RenameObjectIDDialog() override;
};

} // namespace qev

#endif
