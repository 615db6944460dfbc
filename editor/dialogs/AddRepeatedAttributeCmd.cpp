/*
 * Has the attribute manager append the entry first and refresh second, so that the refresh already
 * sees the new entry; without a manager it does neither.
 */
#include "AddRepeatedAttributeCmd.h"

#include "AttributeManager.h"

qev::AddRepeatedAttributeCmd::AddRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute)
    : CGUICommand(0, 0, true), m_pManager(pManager), m_Attribute(attribute)
{
}

qev::AddRepeatedAttributeCmd::~AddRepeatedAttributeCmd() = default;

void qev::AddRepeatedAttributeCmd::Do()
{
    if (m_pManager == nullptr)
        return;
    m_pManager->AddRepeatedAttribute(m_Attribute);
    m_pManager->RefreshAttributes();
}
