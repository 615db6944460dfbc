#ifndef QEV_SAVEPROJECTASDIALOG_H
#define QEV_SAVEPROJECTASDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that saves the project under another name or folder. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class SaveProjectAsDialog : public Dialog
{
public:
    SaveProjectAsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& dialogID);
    ~SaveProjectAsDialog() override;
};

} // namespace qev

#endif
