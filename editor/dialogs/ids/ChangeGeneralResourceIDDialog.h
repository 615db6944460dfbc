#ifndef QEV_CHANGEGENERALRESOURCEIDDIALOG_H
#define QEV_CHANGEGENERALRESOURCEIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that changes a general resource's file. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ChangeGeneralResourceIDDialog : public Dialog
{
public:
    ChangeGeneralResourceIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                  const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangeGeneralResourceIDDialog() override;
};

} // namespace qev

#endif
