#ifndef QEV_NEWPROJECTCMD_H
#define QEV_NEWPROJECTCMD_H

#include "HideModalDialogCmd.h"
#include "Qo_String.h"

namespace qev
{

// The OK of the new-project window. In the check mode it refuses a name
// that cannot be a file name and asks before an existing project of that
// name is replaced; the create mode closes the open project, creates the new
// one in the base folder and hides the window. Both read the window's folder
// and name fields when they run.
class NewProjectCmd : public HideModalDialogCmd
{
public:
    static constexpr int MODE_CHECK = 0;
    static constexpr int MODE_CREATE = 1;
    static constexpr Qo_Int32 DIALOG_ID = 679;

    explicit NewProjectCmd(int iMode);
    ~NewProjectCmd() override;

    void Do() override;

    // Closes the open project and creates the new one; false, after a
    // message box, when it could not be created (the old project stays
    // closed).
    static bool CreateProject(const Qo_String& folder, const Qo_String& name);

    int GetMode() const { return m_iMode; }

private:
    int m_iMode;
};

} // namespace qev

#endif
