#ifndef CONFIRMSAVEPROJECTCMD_H
#define CONFIRMSAVEPROJECTCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// Starts a new project, opens a project through the file chooser or loads a
// recent project; an open project with unsaved changes is asked about first
// (go back, go on without saving, save and go on). The choice is made when
// the command runs.
class ConfirmSaveProjectCmd : public CGUICommand
{
public:
    enum Mode_t
    {
        MODE_NEW_PROJECT = 0,
        MODE_OPEN_PROJECT = 1
    };

    explicit ConfirmSaveProjectCmd(Qo_Int32 iMode);
    // A recent project: its folder and its name without extension.
    ConfirmSaveProjectCmd(const Qo_String& directory, const Qo_String& name);
    ~ConfirmSaveProjectCmd() override;

    // A missing path field of the new-project dialog ends the command with
    // the lookup's exception before anything is queued.
    void Do() override;

    Qo_Int32 GetMode() const { return m_iMode; }
    const Qo_String& GetDirectory() const { return m_Directory; }
    const Qo_String& GetName() const { return m_Name; }

private:
    Qo_Int32 m_iMode;
    Qo_String m_Directory;
    Qo_String m_Name;
};

} // namespace qev

#endif
