#ifndef QEV_CHANGEIMAGEIDDIALOG_H
#define QEV_CHANGEIMAGEIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that changes an image ID's file and properties. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ChangeImageIDDialog : public Dialog
{
public:
    ChangeImageIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangeImageIDDialog() override;
};

} // namespace qev

#endif
