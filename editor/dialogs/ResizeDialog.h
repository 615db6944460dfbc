#ifndef QEV_RESIZEDIALOG_H
#define QEV_RESIZEDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that resizes the shown dialog. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ResizeDialog : public Dialog
{
public:
    ResizeDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& dialogID);
    ~ResizeDialog() override;
};

} // namespace qev

#endif
