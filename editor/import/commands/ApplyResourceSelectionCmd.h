#ifndef APPLYRESOURCESELECTIONCMD_H
#define APPLYRESOURCESELECTIONCMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{
class AttributeManager;

// Writes the ID that the user picked in a resource kind's selector into the
// attribute it was opened for, as decimal text, and lets the selected object
// take it. The attribute's type code names the selector: images 11, texts
// 12, fonts 13, sounds 14, general resources 15, colours 18 and properties
// 20; any other code, or nothing picked, changes nothing. The command leaves
// the selector as it is: the selector's own hide command runs it after
// hiding.
class ApplyResourceSelectionCmd : public CGUICommand
{
public:
    // The attribute manager is not owned.
    ApplyResourceSelectionCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 typeCode);
    ~ApplyResourceSelectionCmd() override;

    // A selector control that is missing is logged under its name and
    // throws; so does a picked name that the kind's ID manager does not hold.
    void Do() override;

    const AttributeIndex& GetAttribute() const { return m_Attribute; }
    Qo_Int32 GetTypeCode() const { return m_TypeCode; }

private:
    AttributeManager* m_pManager;
    AttributeIndex m_Attribute;
    Qo_Int32 m_TypeCode;
};

} // namespace qev

#endif
