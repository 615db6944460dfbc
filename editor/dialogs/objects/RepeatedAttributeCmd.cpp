/*
 * Fixes the order for every group command: the subclass's ChangeGroup first, then the refresh,
 * which has to see the changed group.
 */
#include "RepeatedAttributeCmd.h"

#include "AttributeManager.h"

qev::RepeatedAttributeCmd::RepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute)
    : CGUICommand(0, 0, true), m_pManager(pManager), m_Attribute(attribute)
{
}

qev::RepeatedAttributeCmd::~RepeatedAttributeCmd() = default;

void qev::RepeatedAttributeCmd::Do()
{
    if (m_pManager == nullptr)
        return;
    ChangeGroup(*m_pManager);
    m_pManager->RefreshAttributes();
}
