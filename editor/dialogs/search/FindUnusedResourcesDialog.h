#ifndef QEV_FINDUNUSEDRESOURCESDIALOG_H
#define QEV_FINDUNUSEDRESOURCESDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that lists the resource IDs that no dialog uses. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class FindUnusedResourcesDialog : public Dialog
{
public:
    FindUnusedResourcesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                              const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~FindUnusedResourcesDialog() override;
};

} // namespace qev

#endif
