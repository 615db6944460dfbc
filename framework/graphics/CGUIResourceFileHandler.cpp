#include "CGUIResourceFileHandler.h"

#include "CGUIComponentRegistry.h"

#include <new>

void CGUIResourceFileHandler::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasResourceFileHandler())
    {
        return;
    }
    pRegistry->SetResourceFileHandler(new (std::nothrow) CGUIResourceFileHandler());
}

CGUIResourceFileHandler::~CGUIResourceFileHandler() = default;

void CGUIResourceFileHandler::SetPathPrefix(const Qo_String& prefix)
{
    m_PathPrefix = prefix;
    if (!m_PathPrefix.IsEmpty())
    {
        m_PathPrefix += u'/';
    }
}

void CGUIResourceFileHandler::ReleaseAll()
{
}
