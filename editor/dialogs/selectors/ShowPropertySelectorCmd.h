#ifndef SHOWPROPERTYSELECTORCMD_H
#define SHOWPROPERTYSELECTORCMD_H

#include "ShowResourceSelectorCmd.h"

namespace qev
{
// Opens the property manager (645) to pick a property for a colour or a
// property attribute: the attribute's current property is selected, the
// select button (and a double click on a row) closes the dialog and writes
// the chosen ID into the attribute, Cancel only closes it.
class ShowPropertySelectorCmd : public ShowResourceSelectorCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 645;

    ShowPropertySelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowPropertySelectorCmd() override;

    // Nothing happens when the dialog is not registered.
    void Do() override;
};
} // namespace qev

#endif
