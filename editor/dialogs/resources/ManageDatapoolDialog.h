#ifndef QEV_MANAGEDATAPOOLDIALOG_H
#define QEV_MANAGEDATAPOOLDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that edits the project's data-pool entries. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ManageDatapoolDialog : public Dialog
{
public:
    ManageDatapoolDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~ManageDatapoolDialog() override;
};

} // namespace qev

#endif
