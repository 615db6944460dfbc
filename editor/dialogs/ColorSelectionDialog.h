#ifndef QEV_COLORSELECTIONDIALOG_H
#define QEV_COLORSELECTIONDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that picks a colour. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ColorSelectionDialog : public Dialog
{
public:
    ColorSelectionDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~ColorSelectionDialog() override;
};

} // namespace qev

#endif
