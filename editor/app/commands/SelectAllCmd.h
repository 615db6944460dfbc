#ifndef SELECTALLCMD_H
#define SELECTALLCMD_H

#include "CGUICommand.h"

namespace qev
{

// Selects every direct child of the current dialog (not the dialog itself
// nor what lies inside its children) through the project's hierarchy, which
// the selection pane mirrors. Nothing happens while a text input has the
// keyboard focus, so that the key goes to the text, nor without a selection
// pane or a current dialog.
class SelectAllCmd : public CGUICommand
{
public:
    SelectAllCmd();
    ~SelectAllCmd() override;

    // The dialog's children are selected last first: the first selected
    // object, the reference of the align commands, is the dialog's last
    // child.
    void Do() override;
};

} // namespace qev

#endif
