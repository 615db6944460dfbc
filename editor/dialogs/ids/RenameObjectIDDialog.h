#ifndef QEV_RENAMEOBJECTIDDIALOG_H
#define QEV_RENAMEOBJECTIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal window that renames the object ID of the edited attribute: the
// current name, grayed out for display only, the field for the new name
// and the OK and Cancel bar. It holds only controls: the show command fills
// the current name and gives OK the command that renames; Cancel only
// hides the window. The new name keeps what was typed last.
class RenameObjectIDDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 745;
    enum ControlID_t : ObjectHandle_t
    {
        CURRENT_NAME_FIELD_ID = 746,
        NEW_NAME_FIELD_ID = 747,
        OK_BUTTON_ID = 748,
        CANCEL_BUTTON_ID = 749
    };

    RenameObjectIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                         const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~RenameObjectIDDialog() override;
};

} // namespace qev

#endif
