#ifndef QEVFILEDIALOGNEWFOLDERACTIONCMD_H
#define QEVFILEDIALOGNEWFOLDERACTIONCMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"

namespace qev
{

class QEVFileDialog;

// The new-folder panel's create button (create set) and cancel button: the
// folder is made, then the panel closes; an empty name keeps it open.
class QEVFileDialogNewFolderActionCmd : public CGUICommand
{
public:
    QEVFileDialogNewFolderActionCmd(QEVFileDialog* pDialog, bool bCreate);
    ~QEVFileDialogNewFolderActionCmd() override;

    void Do() override;

    bool IsCreate() const { return m_bCreate; }

private:
    QEVFileDialog* Dialog() const;
    // Null once the dialog is gone: a queued command may outlive it.
    CSafeGUIObjectPtr m_pDialog;
    bool m_bCreate;
};

} // namespace qev

#endif
