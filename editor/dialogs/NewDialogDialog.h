#ifndef QEV_NEWDIALOGDIALOG_H
#define QEV_NEWDIALOGDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that adds a dialog to the project. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class NewDialogDialog : public Dialog
{
public:
    NewDialogDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewDialogDialog() override;
};

} // namespace qev

#endif
