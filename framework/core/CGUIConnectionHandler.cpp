/*
 * Keeps a list of communication devices and runs them in turn. The one registered handler lives in
 * the component registry: CreateInstance puts it there and the destructor takes it out again.
 * AddConnection and RemoveConnection edit the list, and exist only when VELTRA_PLAYER_BUILD is not
 * defined; ProcessConnections and HasPendingWork walk it.
 */
#include "CGUIConnectionHandler.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "ComDevice.h"
#include "Qo_String.h"

#include <new>

void CGUIConnectionHandler::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // A second call keeps the handler already registered, and with it the devices it lists.
    if (pRegistry->HasConnectionHandler())
    {
        return;
    }
    pRegistry->SetConnectionHandler(new (std::nothrow) CGUIConnectionHandler());
}

CGUIConnectionHandler::~CGUIConnectionHandler()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Only the registered handler clears the slot, so destroying another one leaves the
    // registration alone.
    if (pRegistry->HasConnectionHandler() && pRegistry->GetConnectionHandler() == this)
    {
        pRegistry->SetConnectionHandler(nullptr);
    }
}

#ifndef VELTRA_PLAYER_BUILD
void CGUIConnectionHandler::AddConnection(ComDevice* pDevice)
{
    if (pDevice == nullptr)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "CGUIConnectionHandler::AddConnection: adding NULL-pointer.\n", "", "");
        return;
    }
    m_Devices.AddAtBegin(pDevice);
}

void CGUIConnectionHandler::RemoveConnection(ComDevice* pDevice)
{
    if (pDevice == nullptr)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "CGUIConnectionHandler::RemoveConnection: removing NULL-pointer.\n", "", "");
        return;
    }
    m_Devices.Remove(pDevice);
}
#endif

void CGUIConnectionHandler::ProcessConnections()
{
    // The next pointer is read after Process returns, so the current node must still exist then.
    for (auto* pNode = m_Devices.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element->Process();
}

bool CGUIConnectionHandler::HasPendingWork() const
{
    for (const auto* pNode = m_Devices.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        if (pNode->m_Element->HasPendingWork())
            return true;
    return false;
}
