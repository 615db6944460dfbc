#ifndef SHOWGENRESSELECTORCMD_H
#define SHOWGENRESSELECTORCMD_H

#include "ShowFileResourceSelectorCmd.h"

namespace qev
{
// Opens the general-resource management dialog (634) to pick the attribute's general resource.
class ShowGenResSelectorCmd : public ShowFileResourceSelectorCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 634;

    ShowGenResSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowGenResSelectorCmd() override;
};
} // namespace qev

#endif
