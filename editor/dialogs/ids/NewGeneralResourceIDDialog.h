#ifndef QEV_NEWGENERALRESOURCEIDDIALOG_H
#define QEV_NEWGENERALRESOURCEIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that adds a general-resource ID. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class NewGeneralResourceIDDialog : public Dialog
{
public:
    NewGeneralResourceIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                               const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewGeneralResourceIDDialog() override;
};

} // namespace qev

#endif
