/*
 * Keeps a plain link from a controller to its parent and climbs those links recursively to the
 * root, so they must never form a cycle.
 */
#include "QEVBaseController.h"

qev::QEVBaseController::~QEVBaseController() = default;

void qev::QEVBaseController::Init()
{
}

void qev::QEVBaseController::DeInit()
{
}

void qev::QEVBaseController::SetParentController(QEVBaseController* pParent)
{
    m_pParent = pParent;
}

qev::QEVBaseController* qev::QEVBaseController::GetTopController()
{
    return m_pParent != nullptr ? m_pParent->GetTopController() : this;
}
