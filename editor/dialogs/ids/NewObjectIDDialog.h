#ifndef QEV_NEWOBJECTIDDIALOG_H
#define QEV_NEWOBJECTIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that adds an object ID. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class NewObjectIDDialog : public Dialog
{
public:
    NewObjectIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewObjectIDDialog() override;
};

} // namespace qev

#endif
