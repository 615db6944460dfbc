#ifndef OPENPROJECTFILEDIALOGACTIONCMD_H
#define OPENPROJECTFILEDIALOGACTIONCMD_H

#include "FileDialogActionCmd.h"

namespace qev
{

// The result of the file chooser of the open-project entry: a chosen project
// file is loaded. Importing a chosen TouchGFX project comes with the import;
// until then such a file is logged and left alone.
class OpenProjectFileDialogActionCmd : public FileDialogActionCmd
{
public:
    explicit OpenProjectFileDialogActionCmd(bool bFlag);
    ~OpenProjectFileDialogActionCmd() override;

    void Do() override;

    bool GetFlag() const { return m_bFlag; }

private:
    bool m_bFlag;
};

} // namespace qev

#endif
