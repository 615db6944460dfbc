#ifndef QEV_CHANGEFONTCMD_H
#define QEV_CHANGEFONTCMD_H

#include "ChangeFileResourceCmd.h"

namespace qev
{

// OK of the font change dialog (727): the font of the old name takes the
// chosen file, size, flags and export format, and the new name.
class ChangeFontCmd : public ChangeFileResourceCmd
{
public:
    ChangeFontCmd(bool bOverwrite, bool bKeepExisting);
    ~ChangeFontCmd() override;

protected:
    IDManager* FindManager() const override;
    // The size (which must not be empty) and the export format.
    bool ReadKindFields(CGUICompositeObject& window) override;
    bool ApplyChange(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked) override;
    // Keep the project's file, overwrite it, or cancel.
    CGUICommand* CreateConflictQuestion() const override;

private:
    unsigned m_uiSize;
    int m_iExportFormat;
};

} // namespace qev

#endif
