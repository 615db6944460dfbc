#ifndef OPENLASTEDITEDPROJECTCMD_H
#define OPENLASTEDITEDPROJECTCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"

namespace qev
{

// Reopens the most recent project of the user settings; nothing when the
// list is empty or the project file is gone.
class OpenLastEditedProjectCmd : public CGUICommand
{
public:
    // Takes the project file path from the first recent project (empty when
    // there is none).
    OpenLastEditedProjectCmd();
    ~OpenLastEditedProjectCmd() override;

    void Do() override;

    const Qo_String& GetPath() const { return m_Path; }

private:
    Qo_String m_Path;
};

} // namespace qev

#endif
