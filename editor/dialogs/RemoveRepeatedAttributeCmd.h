#ifndef REMOVEREPEATEDATTRIBUTECMD_H
#define REMOVEREPEATEDATTRIBUTECMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"

namespace qev
{
class AttributeManager;

// Removes the entry of a repeated group that the attribute belongs to, then
// lets the attribute manager rebuild its rows. The manager is not owned; the
// attribute is a copy taken when the cell was made.
class RemoveRepeatedAttributeCmd : public CGUICommand
{
public:
    RemoveRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute);
    ~RemoveRepeatedAttributeCmd() override;

    void Do() override;

    AttributeManager* GetAttributeManager() const { return m_pManager; }
    const AttributeIndex& GetAttribute() const { return m_Attribute; }

private:
    AttributeManager* m_pManager;
    AttributeIndex m_Attribute;
};
} // namespace qev

#endif
