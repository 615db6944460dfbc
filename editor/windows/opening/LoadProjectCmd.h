#ifndef LOADPROJECTCMD_H
#define LOADPROJECTCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"

namespace qev
{

// Opens the named project in the project folder, run by the command handler
// so that the opening happens in a main-loop turn after start-up.
class LoadProjectCmd : public CGUICommand
{
public:
    LoadProjectCmd(const Qo_String& folder, const Qo_String& name);
    ~LoadProjectCmd() override;

    // One pass of the opening; the command stays queued while another pass
    // is wanted.
    void Do() override;

    // One step of opening the project in the application's workspace; true
    // while steps remain. The workspace reports its own failures. Without an
    // editor application object it logs that and ends.
    static bool OpenProjectStep(const Qo_String& folder, const Qo_String& name);

    const Qo_String& GetFolder() const { return m_Folder; }
    const Qo_String& GetName() const { return m_Name; }

private:
    Qo_String m_Folder;
    Qo_String m_Name;
};

} // namespace qev

#endif
