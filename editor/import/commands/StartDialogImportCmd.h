#ifndef STARTDIALOGIMPORTCMD_H
#define STARTDIALOGIMPORTCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// Imports the listed dialogs with the prepared resources into the project,
// tells the user how it went and ends the import.
class StartDialogImportCmd : public CGUICommand
{
public:
    StartDialogImportCmd();
    ~StartDialogImportCmd() override;

    void Do() override;

private:
    static constexpr Qo_Int32 DONE_TEXT = 719;
    static constexpr Qo_Int32 FAILED_TEXT = 721;
};

} // namespace qev

#endif
