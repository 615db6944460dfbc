#ifndef QEV_CREATEPROPERTYIDCMD_H
#define QEV_CREATEPROPERTYIDCMD_H

#include "HideModalDialogCmd.h"

namespace qev
{

// OK of the new-property dialog (332): adds the property that the dialog
// names, with the value its text gives in the type chosen, to the project,
// rebuilds the property manager's table and hides the dialog. A name in
// use or one that is no C identifier gets a box, and the dialog stays open.
class CreatePropertyIDCmd : public HideModalDialogCmd
{
public:
    CreatePropertyIDCmd();
    ~CreatePropertyIDCmd() override;

    void Do() override;
};

} // namespace qev

#endif
