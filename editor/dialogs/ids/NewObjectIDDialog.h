#ifndef QEV_NEWOBJECTIDDIALOG_H
#define QEV_NEWOBJECTIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that names a new object ID for an object-ID attribute:
// an explanation, the name field (657), OK (658), whose command the show
// command gives it at every showing, and Cancel (659), which only hides the
// window. Escape clicks Cancel, Return OK. The name typed last stays.
class NewObjectIDDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t NAME_FIELD_ID = 657;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 658;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 659;

    NewObjectIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewObjectIDDialog() override;
};

} // namespace qev

#endif
