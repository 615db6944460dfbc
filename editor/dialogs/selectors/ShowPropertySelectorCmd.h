#ifndef SHOWPROPERTYSELECTORCMD_H
#define SHOWPROPERTYSELECTORCMD_H

#include "ShowResourceSelectorCmd.h"

namespace qev
{
// Opens the property management dialog (645) to pick the attribute's ID.
class ShowPropertySelectorCmd : public ShowResourceSelectorCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 645;

    ShowPropertySelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowPropertySelectorCmd() override;
};
} // namespace qev

#endif
