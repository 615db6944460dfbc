/*
 * Opens a file on construction and closes it on destruction, asking the registry for its handler
 * both times, so the handler must outlive the object.
 */
#include "CGUIOpenResourceFile.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceFileHandler.h"

CGUIOpenResourceFile::CGUIOpenResourceFile(const Qo_String& name, int mode)
    : m_pFile(CGUIComponentRegistry::GetInstance()->GetResourceFileHandler()->Open(name, mode))
{
}

CGUIOpenResourceFile::~CGUIOpenResourceFile()
{
    if (m_pFile != nullptr)
        CGUIComponentRegistry::GetInstance()->GetResourceFileHandler()->Close(m_pFile);
}
