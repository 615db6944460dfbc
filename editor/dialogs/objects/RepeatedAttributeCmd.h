#ifndef REPEATEDATTRIBUTECMD_H
#define REPEATEDATTRIBUTECMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"

namespace qev
{
class AttributeManager;

// What the commands of a repeated attribute group's buttons share: the
// attribute manager (not owned) and a copy of the attribute that the button
// stands for, taken when its cell was made. Each command changes the group
// through the manager and then lets it rebuild its rows.
class RepeatedAttributeCmd : public CGUICommand
{
public:
    RepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute);
    ~RepeatedAttributeCmd() override;

    // The change, then the rebuilt rows; nothing without manager.
    void Do() override;

    AttributeManager* GetAttributeManager() const { return m_pManager; }
    const AttributeIndex& GetAttribute() const { return m_Attribute; }

protected:
    virtual void ChangeGroup(AttributeManager& manager) = 0;

private:
    AttributeManager* m_pManager;
    AttributeIndex m_Attribute;
};
} // namespace qev

#endif
