#ifndef QEVFILEDIALOGACTIONCMD_H
#define QEVFILEDIALOGACTIONCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

namespace qev
{

// The command that the editor's file dialog runs when the user confirms: the
// dialog puts its mode and the chosen paths into it first. It does nothing
// itself; its subclasses use the paths.
class QEVFileDialogActionCmd : public CGUICommand
{
public:
    enum ActionMode_t
    {
        ACTION_OPEN_FILE = 0,
        ACTION_SAVE_FILE = 1,
        ACTION_CHOOSE_DIRECTORY = 2,
        ACTION_CANCEL = 3,
        ACTION_NONE = 4
    };

    QEVFileDialogActionCmd();
    ~QEVFileDialogActionCmd() override;

    void Do() override;

    Qo_Int32 GetActionMode() const { return m_iActionMode; }
    void SetActionMode(Qo_Int32 iMode) { m_iActionMode = iMode; }
    // Absolute paths, in the order the dialog chose them.
    const std::vector<Qo_String>& GetSelectedPaths() const { return m_SelectedPaths; }
    void SetSelectedPaths(const std::vector<Qo_String>& paths) { m_SelectedPaths = paths; }

private:
    Qo_Int32 m_iActionMode;
    std::vector<Qo_String> m_SelectedPaths;
};

} // namespace qev

#endif
