#ifndef QEV_NEWOBJECTIDDIALOG_H
#define QEV_NEWOBJECTIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal window that gives the edited attribute a new object ID: an
// explanation, the field for the new ID's name and the OK and Cancel bar.
// It holds only controls: the show command gives OK the command that
// creates the ID; Cancel only hides the window. The field keeps what was
// typed last.
class NewObjectIDDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t DIALOG_ID = 656;
    enum ControlID_t : ObjectHandle_t
    {
        NAME_FIELD_ID = 657,
        OK_BUTTON_ID = 658,
        CANCEL_BUTTON_ID = 659
    };

    NewObjectIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewObjectIDDialog() override;
};

} // namespace qev

#endif
