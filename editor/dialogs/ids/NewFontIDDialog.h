#ifndef QEV_NEWFONTIDDIALOG_H
#define QEV_NEWFONTIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that adds a font ID. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class NewFontIDDialog : public Dialog
{
public:
    NewFontIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewFontIDDialog() override;
};

} // namespace qev

#endif
