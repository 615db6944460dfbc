#ifndef QEV_CHANGEGENRESCMD_H
#define QEV_CHANGEGENRESCMD_H

#include "ChangeFileResourceCmd.h"

namespace qev
{

// OK of the general-resource change dialog (801): the resource of the old
// name takes the chosen file and flags, and the new name.
class ChangeGenResCmd : public ChangeFileResourceCmd
{
public:
    // bOverwrite: a different file of the chosen file's name in the
    // project's "other_resources" folder is overwritten.
    explicit ChangeGenResCmd(bool bOverwrite);
    ~ChangeGenResCmd() override;

protected:
    IDManager* FindManager() const override;
    bool ApplyChange(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked) override;
    // Overwrite the project's file, or change nothing.
    CGUICommand* CreateConflictQuestion() const override;
};

} // namespace qev

#endif
