#ifndef QEV_REGISTERNEWSOUNDCMD_H
#define QEV_REGISTERNEWSOUNDCMD_H

#include "RegisterNewFileResourceCmd.h"

namespace qev
{

// OK of the new-sound dialog (316): each sound file under its ID name, with
// the dialog's flags.
class RegisterNewSoundCmd : public RegisterNewFileResourceCmd
{
public:
    RegisterNewSoundCmd(bool bOverwrite, bool bKeepExisting);
    ~RegisterNewSoundCmd() override;

protected:
    IDManager* FindManager() const override;
    // A file the framework cannot take is 0.
    int AddResource(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked) override;
    RegisterNewFileResourceCmd* CreateAnswer(bool bOverwrite, bool bKeepExisting) const override;
};

} // namespace qev

#endif
