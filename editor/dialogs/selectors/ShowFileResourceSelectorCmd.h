#ifndef SHOWFILERESOURCESELECTORCMD_H
#define SHOWFILERESOURCESELECTORCMD_H

#include "ShowResourceSelectorCmd.h"

namespace qev
{
// What the selectors of the kinds whose management dialog lists files
// (fonts, sounds, general resources) share: the attribute's current ID is
// selected, the select button (and a double click on an entry) closes the
// dialog and writes the chosen ID into the attribute, Cancel only closes it.
class ShowFileResourceSelectorCmd : public ShowResourceSelectorCmd
{
public:
    // The type code tells the apply command which kind's list to read.
    ShowFileResourceSelectorCmd(Qo_Int32 dialogID, Qo_Int32 typeCode, AttributeManager* pManager,
                                const AttributeIndex& attribute, Qo_Int32 iIDToSelect);
    ~ShowFileResourceSelectorCmd() override;

    // Nothing happens when the dialog is not registered.
    void Do() override;

    Qo_Int32 GetTypeCode() const { return m_TypeCode; }

private:
    Qo_Int32 m_TypeCode;
};
} // namespace qev

#endif
