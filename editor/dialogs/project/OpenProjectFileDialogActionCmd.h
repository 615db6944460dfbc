#ifndef OPENPROJECTFILEDIALOGACTIONCMD_H
#define OPENPROJECTFILEDIALOGACTIONCMD_H

#include "FileDialogActionCmd.h"

namespace qev
{

// The result of the file chooser of the open-project entry: a chosen ".qvp"
// file is opened as the project, a chosen ".touchgfx" file is imported. Any
// other file, also one whose extension differs only in case, is left alone.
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
