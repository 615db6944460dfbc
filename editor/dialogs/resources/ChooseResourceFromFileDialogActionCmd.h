#ifndef CHOOSERESOURCEFROMFILEDIALOGACTIONCMD_H
#define CHOOSERESOURCEFROMFILEDIALOGACTIONCMD_H

#include "FileDialogActionCmd.h"
#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// What the file dialog does with the files chosen for a new or changed file
// resource: the paths, joined by ";", go into the dialog's file field, and
// an ID name made of each file's name (prefix + name in capitals, every
// character that may not stand in a C name replaced by "_"), joined the same
// way, into its ID field, unless that field is grayed out.
class ChooseResourceFromFileDialogActionCmd : public FileDialogActionCmd
{
public:
    // Both fields are found from the application object.
    ChooseResourceFromFileDialogActionCmd(Qo_Int32 targetFieldID, Qo_Int32 idFieldID, const Qo_String& prefix);
    ~ChooseResourceFromFileDialogActionCmd() override;

    // A missing field throws CGUIException after its log line.
    void Do() override;

    Qo_Int32 GetIDFieldID() const { return m_IDFieldID; }
    const Qo_String& GetPrefix() const { return m_Prefix; }

private:
    Qo_Int32 m_IDFieldID;
    Qo_String m_Prefix;
};

} // namespace qev

#endif
