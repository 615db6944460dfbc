#ifndef SHOWCOLORSELECTIONFORATTRIBUTECMD_H
#define SHOWCOLORSELECTIONFORATTRIBUTECMD_H

#include "AttributeIndex.h"
#include "ShowColorSelectionCmd.h"

namespace qev
{

// Opens the colour picker, centred and modal, for one attribute of the
// selected object: the picker is given the attribute's index record first,
// so that it can put the attribute's value back when it is cancelled.
class ShowColorSelectionForAttributeCmd : public ShowColorSelectionCmd
{
public:
    explicit ShowColorSelectionForAttributeCmd(const AttributeIndex& attribute,
                                               const Qo_Int32& dialogID = COLOR_DIALOG_ID);
    ~ShowColorSelectionForAttributeCmd() override;

    void Do() override;

    const AttributeIndex& GetAttribute() const { return m_Attribute; }

private:
    AttributeIndex m_Attribute;
};

} // namespace qev

#endif
