#ifndef ADDREPEATEDATTRIBUTECMD_H
#define ADDREPEATEDATTRIBUTECMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"

namespace qev
{
class AttributeManager;

// Appends a default entry to the repeated group of the count attribute, then
// lets the attribute manager rebuild its rows. The manager is not owned; the
// attribute is a copy taken when the cell was made.
class AddRepeatedAttributeCmd : public CGUICommand
{
public:
    AddRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute);
    ~AddRepeatedAttributeCmd() override;

    void Do() override;

    AttributeManager* GetAttributeManager() const { return m_pManager; }
    const AttributeIndex& GetAttribute() const { return m_Attribute; }

private:
    AttributeManager* m_pManager;
    AttributeIndex m_Attribute;
};
} // namespace qev

#endif
