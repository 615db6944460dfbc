#ifndef SHOWFONTSELECTORCMD_H
#define SHOWFONTSELECTORCMD_H

#include "ShowFileResourceSelectorCmd.h"

namespace qev
{
// Opens the font management dialog (611) to pick the attribute's font.
class ShowFontSelectorCmd : public ShowFileResourceSelectorCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 611;

    ShowFontSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowFontSelectorCmd() override;
};
} // namespace qev

#endif
