/*
 * Passes the attribute and the direction unchanged to the attribute manager and refreshes it only
 * after the swap, so that the refresh sees the new order; without a manager it does neither.
 */
#include "MoveRepeatedAttributeCmd.h"

#include "AttributeManager.h"

qev::MoveRepeatedAttributeCmd::MoveRepeatedAttributeCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                                        Qo_Int32 iDirection)
    : CGUICommand(0, 0, true), m_pManager(pManager), m_Attribute(attribute), m_iDirection(iDirection)
{
}

qev::MoveRepeatedAttributeCmd::~MoveRepeatedAttributeCmd() = default;

void qev::MoveRepeatedAttributeCmd::Do()
{
    if (m_pManager == nullptr)
        return;
    m_pManager->MoveRepetitionEntries(m_Attribute, m_iDirection);
    m_pManager->RefreshAttributes();
}
