#ifndef SHOWIMAGESELECTORCMD_H
#define SHOWIMAGESELECTORCMD_H

#include "ShowResourceSelectorCmd.h"

namespace qev
{
// Opens the image management dialog (698) to pick the attribute's image:
// the attribute's current image is selected, the select button (and a
// double click on an entry) closes the dialog and writes the chosen ID into
// the attribute, cancel only closes it.
class ShowImageSelectorCmd : public ShowResourceSelectorCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 698;

    ShowImageSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowImageSelectorCmd() override;

    void Do() override;
};
} // namespace qev

#endif
