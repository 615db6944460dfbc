#include "CGUIResourceFileHandler.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "Qo_Memory.h"
#include "Qo_MemoryFile.h"
#include "Qo_PlatformFile.h"

#include <new>

namespace
{
void LogError(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", message, "", "");
}
} // namespace

void CGUIResourceFileHandler::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasResourceFileHandler())
    {
        return;
    }
    pRegistry->SetResourceFileHandler(new (std::nothrow) CGUIResourceFileHandler());
}

CGUIResourceFileHandler::~CGUIResourceFileHandler()
{
    ReleaseAll();
}

void CGUIResourceFileHandler::SetPathPrefix(const Qo_String& prefix)
{
    m_PathPrefix = prefix;
    if (!m_PathPrefix.IsEmpty())
    {
        m_PathPrefix += u'/';
    }
}

Qo_File* CGUIResourceFileHandler::Open(const Qo_String& name, int mode)
{
    if (name.IsEmpty())
    {
        LogError("CGUIResourceFileHandler::Open: Could not open file. Uninitialized path.\n");
        return nullptr;
    }
    OpenResult_t result;
    if (!OpenFromDisk(name, mode, result) && !OpenFromPackedResources(name, result))
    {
        return nullptr;
    }
    m_OpenHandles.AddAtBegin(FileHandleEntry_t{result.pFile, result.pBuffer, -1, 255});
    return result.pFile;
}

bool CGUIResourceFileHandler::OpenFromDisk(const Qo_String& name, int mode, OpenResult_t& result)
{
    const Qo_String path = m_PathPrefix + name;
    Qo_File* pDiskFile = new Qo_PlatformFile(path.GetBuffer(), Qo_File::MODE_READ);
    if (!pDiskFile->IsOpen() || pDiskFile->GetErrorCode() != 0)
    {
        delete pDiskFile;
        return false;
    }

    result.pFile = pDiskFile;
    const bool bBuffer = mode == 1 || (mode == 2 && m_bBufferDiskFiles);
    if (bBuffer)
    {
        const unsigned uiSize = pDiskFile->GetFileSize();
        void* pBuffer = Qo_Malloc(uiSize);
        // Without the memory the disk file is served as it is.
        if (pBuffer != nullptr)
        {
            const unsigned uiRead = pDiskFile->Read(pBuffer, uiSize);
            const unsigned uiDiskError = pDiskFile->GetErrorCode();
            delete pDiskFile;
            result.pBuffer = pBuffer;
            result.pFile = new Qo_MemoryFile(pBuffer, uiSize, Qo_File::MODE_READ);
            // A short read would hand out a file with missing bytes.
            if (uiRead != uiSize)
            {
                LogError(Qo_String("CGUIResourceFileHandler::Open: Could not create Memoryfile '") + path +
                         "' from disk. Reason: " + Qo_String(uiDiskError) + ".\n");
                delete result.pFile;
                Qo_Free(result.pBuffer);
                result = OpenResult_t();
                return false;
            }
        }
    }

    if (result.pFile->GetErrorCode() != 0)
    {
        LogError(Qo_String("CGUIResourceFileHandler::Open: Could not create Memoryfile '") + path +
                 "' from disk. Reason: " + Qo_String(result.pFile->GetErrorCode()) + ".\n");
        delete result.pFile;
        Qo_Free(result.pBuffer);
        result = OpenResult_t();
        return false;
    }
    return true;
}

bool CGUIResourceFileHandler::OpenFromPackedResources(const Qo_String& name, OpenResult_t&)
{
    // No packed resource table is loaded, so every name is missing there.
    LogError(Qo_String("CGUIResourceFileHandler::Open: Could not find file '") + name + "'.\n");
    return false;
}

bool CGUIResourceFileHandler::HoldsFile(const Qo_File* pFile) const
{
    for (auto* pNode = m_OpenHandles.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.pFile == pFile)
        {
            return true;
        }
    }
    return false;
}

bool CGUIResourceFileHandler::Close(Qo_File* pFile)
{
    if (pFile == nullptr)
    {
        return false;
    }
    for (auto* pNode = m_OpenHandles.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.pFile != pFile)
        {
            continue;
        }
        void* pBuffer = pNode->m_Element.pBuffer;
        m_OpenHandles.RemoveNode(pNode);
        // Opens of one packed entry share the file; the last close frees it.
        if (!HoldsFile(pFile))
        {
            delete pFile;
            Qo_Free(pBuffer);
        }
        return true;
    }
    return false;
}

void CGUIResourceFileHandler::ReleaseAll()
{
    while (m_OpenHandles.GetCount() != 0)
    {
        Close(m_OpenHandles.GetFirst().pFile);
    }
}
