#ifndef QEV_NEWIMAGEIDDIALOG_H
#define QEV_NEWIMAGEIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that adds an image ID. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class NewImageIDDialog : public Dialog
{
public:
    NewImageIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewImageIDDialog() override;
};

} // namespace qev

#endif
