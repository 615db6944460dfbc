#ifndef SHOWTEXTSELECTORCMD_H
#define SHOWTEXTSELECTORCMD_H

#include "ShowResourceSelectorCmd.h"

namespace qev
{
// Opens the text management dialog (592) to pick the attribute's ID.
class ShowTextSelectorCmd : public ShowResourceSelectorCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 592;

    ShowTextSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowTextSelectorCmd() override;
};
} // namespace qev

#endif
