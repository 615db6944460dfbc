#ifndef SHOWFONTSELECTORCMD_H
#define SHOWFONTSELECTORCMD_H

#include "ShowResourceSelectorCmd.h"

namespace qev
{
// Opens the font management dialog (611) to pick the attribute's ID.
class ShowFontSelectorCmd : public ShowResourceSelectorCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 611;

    ShowFontSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowFontSelectorCmd() override;
};
} // namespace qev

#endif
