#ifndef MOVEREPEATEDATTRIBUTECMD_H
#define MOVEREPEATEDATTRIBUTECMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{
class AttributeManager;

// Swaps the entry of a repeated group that the attribute belongs to with
// the entry before it (direction 1) or after it (direction 0), then lets the
// attribute manager rebuild its rows. The manager is not owned; the
// attribute is a copy taken when the cell was made.
class MoveRepeatedAttributeCmd : public CGUICommand
{
public:
    enum Direction_t
    {
        DIRECTION_DOWN = 0,
        DIRECTION_UP = 1
    };

    MoveRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iDirection);
    ~MoveRepeatedAttributeCmd() override;

    void Do() override;

    AttributeManager* GetAttributeManager() const { return m_pManager; }
    const AttributeIndex& GetAttribute() const { return m_Attribute; }
    Qo_Int32 GetDirection() const { return m_iDirection; }

private:
    AttributeManager* m_pManager;
    AttributeIndex m_Attribute;
    Qo_Int32 m_iDirection;
};
} // namespace qev

#endif
