/*
 * Has the attribute manager remove the entry first and refresh second, so that the refresh no
 * longer sees it; without a manager it does neither.
 */
#include "RemoveRepeatedAttributeCmd.h"

#include "AttributeManager.h"

qev::RemoveRepeatedAttributeCmd::RemoveRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute)
    : CGUICommand(0, 0, true), m_pManager(pManager), m_Attribute(attribute)
{
}

qev::RemoveRepeatedAttributeCmd::~RemoveRepeatedAttributeCmd() = default;

void qev::RemoveRepeatedAttributeCmd::Do()
{
    if (m_pManager == nullptr)
        return;
    m_pManager->RemoveRepetitionEntry(m_Attribute);
    m_pManager->RefreshAttributes();
}
