#ifndef SHOWCOLORSELECTIONFOROBJECTCMD_H
#define SHOWCOLORSELECTIONFOROBJECTCMD_H

#include "ShowColorSelectionCmd.h"

namespace qev
{

// Opens the colour picker, centred and modal, for a control of an editor
// window that shows a colour (a colour square or a colour input field),
// named by its object ID.
class ShowColorSelectionForObjectCmd : public ShowColorSelectionCmd
{
public:
    explicit ShowColorSelectionForObjectCmd(const Qo_Int32& objectID, const Qo_Int32& dialogID = COLOR_DIALOG_ID);
    ~ShowColorSelectionForObjectCmd() override;

    void Do() override;

    Qo_Int32 GetObjectID() const { return m_ObjectID; }

private:
    Qo_Int32 m_ObjectID;
};

} // namespace qev

#endif
