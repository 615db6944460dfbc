#ifndef QEV_NEWPROJECTDIALOG_H
#define QEV_NEWPROJECTDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that names and places a new project. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class NewProjectDialog : public Dialog
{
public:
    NewProjectDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& dialogID);
    ~NewProjectDialog() override;
};

} // namespace qev

#endif
