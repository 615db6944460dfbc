#ifndef SELECTLISTITEMCMD_H
#define SELECTLISTITEMCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

class CGUIListBox;

namespace qev
{

// Selects one entry of a list, and scrolls it into view when asked, from
// the command queue: after the code that rebuilt and arranged the list has
// finished. The list is not owned; an index it does not hold does nothing.
class SelectListItemCmd : public CGUICommand
{
public:
    static constexpr Qo_Int32 SCROLL_INTO_VIEW = 1;

    SelectListItemCmd(CGUIListBox* pListBox, Qo_UInt32 uiIndex, Qo_Int32 iScroll);
    ~SelectListItemCmd() override;

    void Do() override;

private:
    CGUIListBox* m_pListBox;
    Qo_UInt32 m_uiIndex;
    Qo_Int32 m_iScroll;
};

} // namespace qev

#endif
