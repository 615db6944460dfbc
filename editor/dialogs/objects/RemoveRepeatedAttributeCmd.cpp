/*
 * Supplies the removing step for the base class's Do, which calls ChangeGroup and afterwards has
 * the manager refresh its attributes.
 */
#include "RemoveRepeatedAttributeCmd.h"

#include "AttributeManager.h"

qev::RemoveRepeatedAttributeCmd::RemoveRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute)
    : RepeatedAttributeCmd(pManager, attribute)
{
}

qev::RemoveRepeatedAttributeCmd::~RemoveRepeatedAttributeCmd() = default;

void qev::RemoveRepeatedAttributeCmd::ChangeGroup(AttributeManager& manager)
{
    manager.RemoveRepetitionEntry(GetAttribute());
}
