#ifndef QEV_REGISTERNEWFONTCMD_H
#define QEV_REGISTERNEWFONTCMD_H

#include "RegisterNewFileResourceCmd.h"

namespace qev
{

// OK of the new-font dialog (306): each font file under its ID name, with
// the dialog's size, flags and export format.
class RegisterNewFontCmd : public RegisterNewFileResourceCmd
{
public:
    RegisterNewFontCmd(bool bOverwrite, bool bKeepExisting);
    ~RegisterNewFontCmd() override;

protected:
    IDManager* FindManager() const override;
    void ReadKindFields(CGUICompositeObject& window) override;
    // A font the framework cannot take is 0.
    int AddResource(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked) override;
    RegisterNewFileResourceCmd* CreateAnswer(bool bOverwrite, bool bKeepExisting) const override;

private:
    unsigned m_uiSize;
    int m_iExportFormat;
};

} // namespace qev

#endif
