#include "CGUIDataPool.h"

#include "Qo_Semaphore.h"

namespace
{
Qo_Semaphore& TableLock()
{
    static Qo_Semaphore s_Lock;
    return s_Lock;
}

Qo_Semaphore& NotificationLock()
{
    static Qo_Semaphore s_Lock;
    return s_Lock;
}

unsigned s_PendingChanges = 0;
}

void CGUIDataPool::Init()
{
    TableLock().Create("DataPoolSema");
    NotificationLock().Create("DataPoolNotificationSema");
    Reset();
}

void CGUIDataPool::Reset()
{
    if (!TableLock().Enter(Qo_Semaphore::TIMEOUT_INFINITE))
    {
        return;
    }
    s_PendingChanges = 0;
    TableLock().Leave();
}

void CGUIDataPool::Shutdown()
{
    if (!TableLock().Enter(Qo_Semaphore::TIMEOUT_INFINITE))
    {
        return;
    }
    s_PendingChanges = 0;
    TableLock().Leave();
}

void CGUIDataPool::DeliverChanges()
{
    if (!NotificationLock().Enter(Qo_Semaphore::TIMEOUT_INFINITE))
    {
        return;
    }
    s_PendingChanges = 0;
    NotificationLock().Leave();
}

bool CGUIDataPool::HasPendingChanges()
{
    return s_PendingChanges != 0;
}

void CGUIDataPool::ConnectObject(CGUIObject*)
{
}
