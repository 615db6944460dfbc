#ifndef MOVEREPEATEDATTRIBUTECMD_H
#define MOVEREPEATEDATTRIBUTECMD_H

#include "Qo_Types.h"
#include "RepeatedAttributeCmd.h"

namespace qev
{
// Swaps the entry of a repeated group that the attribute belongs to with
// the entry before it (direction 1) or after it (direction 0).
class MoveRepeatedAttributeCmd : public RepeatedAttributeCmd
{
public:
    enum Direction_t
    {
        DIRECTION_DOWN = 0,
        DIRECTION_UP = 1
    };

    MoveRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute, Qo_Int32 iDirection);
    ~MoveRepeatedAttributeCmd() override;

    Qo_Int32 GetDirection() const { return m_iDirection; }

protected:
    void ChangeGroup(AttributeManager& manager) override;

private:
    Qo_Int32 m_iDirection;
};
} // namespace qev

#endif
