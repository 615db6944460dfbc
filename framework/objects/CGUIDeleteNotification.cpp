/*
 * Reports an object's destruction through a borrowed flag pointer, which Arm swaps without
 * touching the flag.
 */
#include "CGUIDeleteNotification.h"

CGUIDeleteNotification::~CGUIDeleteNotification()
{
    if (m_pDeleted != nullptr)
        *m_pDeleted = true;
}

bool* CGUIDeleteNotification::Arm(bool* pDeleted)
{
    bool* pPrevious = m_pDeleted;
    m_pDeleted = pDeleted;
    return pPrevious;
}
