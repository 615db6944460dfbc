#ifndef QEV_REMOVESELECTEDFONTCMD_H
#define QEV_REMOVESELECTEDFONTCMD_H

#include "CGUICommand.h"

namespace qev
{

// Removes the fonts selected in the font manager, after the user confirmed
// it; the standard fonts stay.
class RemoveSelectedFontCmd : public CGUICommand
{
public:
    RemoveSelectedFontCmd();
    ~RemoveSelectedFontCmd() override;

    void Do() override;
};

} // namespace qev

#endif
