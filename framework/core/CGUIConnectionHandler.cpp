#include "CGUIConnectionHandler.h"

#include "CGUIComponentRegistry.h"

#include <new>

void CGUIConnectionHandler::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasConnectionHandler())
    {
        return;
    }
    pRegistry->SetConnectionHandler(new (std::nothrow) CGUIConnectionHandler());
}

CGUIConnectionHandler::~CGUIConnectionHandler()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasConnectionHandler() && pRegistry->GetConnectionHandler() == this)
    {
        pRegistry->SetConnectionHandler(nullptr);
    }
}

void CGUIConnectionHandler::ProcessConnections()
{
}
