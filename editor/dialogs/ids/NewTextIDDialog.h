#ifndef QEV_NEWTEXTIDDIALOG_H
#define QEV_NEWTEXTIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that adds a text ID. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class NewTextIDDialog : public Dialog
{
public:
    NewTextIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewTextIDDialog() override;
};

} // namespace qev

#endif
