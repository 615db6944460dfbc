/*
 * Adds an entry to a repeated attribute group: ChangeGroup hands the attribute kept by the base
 * command to the manager's AddRepeatedAttribute.
 */
#include "AddRepeatedAttributeCmd.h"

#include "AttributeManager.h"

qev::AddRepeatedAttributeCmd::AddRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute)
    : RepeatedAttributeCmd(pManager, attribute)
{
}

qev::AddRepeatedAttributeCmd::~AddRepeatedAttributeCmd() = default;

void qev::AddRepeatedAttributeCmd::ChangeGroup(AttributeManager& manager)
{
    manager.AddRepeatedAttribute(GetAttribute());
}
