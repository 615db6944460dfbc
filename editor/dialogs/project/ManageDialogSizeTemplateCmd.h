#ifndef MANAGEDIALOGSIZETEMPLATECMD_H
#define MANAGEDIALOGSIZETEMPLATECMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// Adds the size entered in the new-dialog window to the user's dialog-size
// templates, or removes the template selected there, and refills the
// window's template list. The user settings file is written when the
// settings are saved, not here.
class ManageDialogSizeTemplateCmd : public CGUICommand
{
public:
    enum Action_t : Qo_Int32
    {
        ADD = 0,
        REMOVE = 1
    };

    explicit ManageDialogSizeTemplateCmd(Qo_Int32 iAction);
    ~ManageDialogSizeTemplateCmd() override;

    // Nothing without the new-dialog window or its template list.
    void Do() override;

private:
    Qo_Int32 m_iAction;
};

} // namespace qev

#endif
