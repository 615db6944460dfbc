#ifndef SHOWTEXTSELECTORCMD_H
#define SHOWTEXTSELECTORCMD_H

#include "ShowResourceSelectorCmd.h"

namespace qev
{
// Opens the text manager (592) to pick a text for the attribute: the row of
// the attribute's text ID (or of the ID given) is selected, and the select
// button or a double click on a row writes the picked text into the
// attribute.
class ShowTextSelectorCmd : public ShowResourceSelectorCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 592;

    ShowTextSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowTextSelectorCmd() override;

    void Do() override;
};
} // namespace qev

#endif
