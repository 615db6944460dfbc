#ifndef SHOWIMAGESELECTORCMD_H
#define SHOWIMAGESELECTORCMD_H

#include "ShowResourceSelectorCmd.h"

namespace qev
{
// Opens the image management dialog (698) to pick the attribute's ID.
class ShowImageSelectorCmd : public ShowResourceSelectorCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 698;

    ShowImageSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowImageSelectorCmd() override;
};
} // namespace qev

#endif
