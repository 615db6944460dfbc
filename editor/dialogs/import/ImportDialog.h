#ifndef QEV_IMPORTDIALOG_H
#define QEV_IMPORTDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that imports dialogs of another project. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ImportDialog : public Dialog
{
public:
    ImportDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& dialogID);
    ~ImportDialog() override;
};

} // namespace qev

#endif
