#ifndef QEVFILEDIALOGNEWFOLDERACTIONCMD_H
#define QEVFILEDIALOGNEWFOLDERACTIONCMD_H

#include "QEVFileDialogCmd.h"

namespace qev
{

// The new-folder panel's create button (create set) and cancel button: the
// folder is made, then the panel closes; an empty name keeps it open.
class QEVFileDialogNewFolderActionCmd : public QEVFileDialogCmd
{
public:
    QEVFileDialogNewFolderActionCmd(QEVFileDialog* pDialog, bool bCreate);
    ~QEVFileDialogNewFolderActionCmd() override;

    void Do() override;

    bool IsCreate() const { return m_bCreate; }

private:
    bool m_bCreate;
};

} // namespace qev

#endif
