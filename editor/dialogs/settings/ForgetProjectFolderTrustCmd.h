#ifndef QEV_FORGETPROJECTFOLDERTRUSTCMD_H
#define QEV_FORGETPROJECTFOLDERTRUSTCMD_H

#include "CGUICommand.h"

namespace qev
{

// Forgets the user's answer for the folder selected in the settings
// window's trust table, at once: the project in that folder runs none of
// its own code until the user is asked again, at its next open. Nothing
// without a selection.
class ForgetProjectFolderTrustCmd : public CGUICommand
{
public:
    ForgetProjectFolderTrustCmd();
    ~ForgetProjectFolderTrustCmd() override;

    void Do() override;
};

} // namespace qev

#endif
