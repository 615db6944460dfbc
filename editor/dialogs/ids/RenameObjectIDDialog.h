#ifndef QEV_RENAMEOBJECTIDDIALOG_H
#define QEV_RENAMEOBJECTIDDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that renames an object ID. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class RenameObjectIDDialog : public Dialog
{
public:
    RenameObjectIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~RenameObjectIDDialog() override;
};

} // namespace qev

#endif
