#ifndef MANAGEHIERARCHYCMD_H
#define MANAGEHIERARCHYCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// The commands of the object hierarchy window's tool bar, chosen by type:
// the workspace view shows the dialog again or the composite chosen in the
// tree, the branches of the selected rows (row 0 when none is selected)
// expand or collapse, and the detail columns show or hide. Nothing happens
// without an open project.
class ManageHierarchyCmd : public CGUICommand
{
public:
    enum Type_t : Qo_Int32
    {
        SHOW_DIALOG = 0,
        SHOW_NAVIGATED = 1,
        EXPAND = 2,
        COLLAPSE = 3,
        TOGGLE_DETAILS = 4
    };

    explicit ManageHierarchyCmd(Qo_Int32 iType);
    ~ManageHierarchyCmd() override;

    void Do() override;

    Qo_Int32 GetType() const { return m_iType; }

private:
    Qo_Int32 m_iType;
};

} // namespace qev

#endif
