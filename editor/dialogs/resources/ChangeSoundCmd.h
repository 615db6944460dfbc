#ifndef QEV_CHANGESOUNDCMD_H
#define QEV_CHANGESOUNDCMD_H

#include "ChangeFileResourceCmd.h"

namespace qev
{

// OK of the sound change dialog (792): the sound of the old
// name takes the chosen file and flags, and the new name.
class ChangeSoundCmd : public ChangeFileResourceCmd
{
public:
    // bOverwrite: a different file of the chosen file's name in the
    // project's "sounds" folder is overwritten.
    explicit ChangeSoundCmd(bool bOverwrite);
    ~ChangeSoundCmd() override;

protected:
    IDManager* FindManager() const override;
    bool ApplyChange(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked) override;
    // Overwrite the project's file, or change nothing.
    CGUICommand* CreateConflictQuestion() const override;
};

} // namespace qev

#endif
