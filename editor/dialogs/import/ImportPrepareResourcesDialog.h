#ifndef QEV_IMPORTPREPARERESOURCESDIALOG_H
#define QEV_IMPORTPREPARERESOURCESDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that matches the resources of an import with the project's. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ImportPrepareResourcesDialog : public Dialog
{
public:
    ImportPrepareResourcesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                 const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~ImportPrepareResourcesDialog() override;
};

} // namespace qev

#endif
