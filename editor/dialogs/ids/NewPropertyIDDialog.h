#ifndef QEV_NEWPROPERTYIDDIALOG_H
#define QEV_NEWPROPERTYIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that adds a property ID. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class NewPropertyIDDialog : public Dialog
{
public:
    NewPropertyIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewPropertyIDDialog() override;
};

} // namespace qev

#endif
