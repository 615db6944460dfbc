/*
 * Supplies the moving step for the base class's Do, which calls ChangeGroup; the stored direction
 * goes to the manager as it is, without a range check.
 */
#include "MoveRepeatedAttributeCmd.h"

#include "AttributeManager.h"

qev::MoveRepeatedAttributeCmd::MoveRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                                        Qo_Int32 iDirection)
    : RepeatedAttributeCmd(pManager, attribute), m_iDirection(iDirection)
{
}

qev::MoveRepeatedAttributeCmd::~MoveRepeatedAttributeCmd() = default;

void qev::MoveRepeatedAttributeCmd::ChangeGroup(AttributeManager& manager)
{
    manager.MoveRepetitionEntries(GetAttribute(), m_iDirection);
}
