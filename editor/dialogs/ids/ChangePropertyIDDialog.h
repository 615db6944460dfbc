#ifndef QEV_CHANGEPROPERTYIDDIALOG_H
#define QEV_CHANGEPROPERTYIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that changes a property's type and value. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ChangePropertyIDDialog : public Dialog
{
public:
    ChangePropertyIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangePropertyIDDialog() override;
};

} // namespace qev

#endif
