#ifndef QEV_REGISTERNEWGENRESCMD_H
#define QEV_REGISTERNEWGENRESCMD_H

#include "RegisterNewFileResourceCmd.h"

namespace qev
{

// OK of the new-resource dialog (324): each file under its ID name as a
// general resource, with the dialog's flags.
class RegisterNewGenResCmd : public RegisterNewFileResourceCmd
{
public:
    RegisterNewGenResCmd(bool bOverwrite, bool bKeepExisting);
    ~RegisterNewGenResCmd() override;

protected:
    IDManager* FindManager() const override;
    // A file the framework cannot take is 0.
    int AddResource(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked) override;
    RegisterNewFileResourceCmd* CreateAnswer(bool bOverwrite, bool bKeepExisting) const override;
};

} // namespace qev

#endif
