#ifndef QEV_CHANGEFONTIDDIALOG_H
#define QEV_CHANGEFONTIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that changes a font ID's file and properties. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ChangeFontIDDialog : public Dialog
{
public:
    ChangeFontIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangeFontIDDialog() override;
};

} // namespace qev

#endif
