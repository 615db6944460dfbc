#include "IDManager.h"

#include "Qo_File.h"

#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"
#include "IDNotFoundException.h"
#include "IllegalResourceIDException.h"

namespace qev
{

namespace
{
void LogError(const Qo_String& message)
{
    const Qo_String none;
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, none, none);
}
} // namespace

IDManager::IDManager(int lowestID, int userStartTagID, IDManagerKind_t kind)
    : m_Kind(kind), m_LowestID(lowestID), m_UserStartTagID(userStartTagID)
{
}

IDManager::~IDManager() = default;

int IDManager::GetHighestID() const
{
    return m_IDs.empty() ? m_LowestID : m_IDs.rbegin()->first;
}

void IDManager::AddID(int id, const Qo_String& name, const bool& /*bNotify*/)
{
    if (HasID(id))
    {
        LogError(Qo_String("IDManager::AddID: ID ") + Qo_String(id) + " already exists.\n");
        throw IllegalResourceIDException();
    }
    if (HasName(name))
    {
        LogError(Qo_String("IDManager::AddID: ID ") + name + " already exists.\n");
        throw IllegalResourceIDException();
    }
    m_IDs[id] = IDEntry_t{name, 0};
    m_Names[name] = id;
}

int IDManager::GetID(const Qo_String& name, bool bMustExist) const
{
    const auto found = m_Names.find(name);
    if (found != m_Names.end())
        return found->second;
    if (bMustExist)
    {
        LogError(Qo_String("IDManager::GetID: No ID for name '") + name + "' found.\n");
        throw IDNotFoundException();
    }
    return 0;
}

bool IDManager::HasID(int id) const
{
    return m_IDs.find(id) != m_IDs.end();
}

bool IDManager::HasName(const Qo_String& name) const
{
    return m_Names.find(name) != m_Names.end();
}

Qo_String IDManager::GetIDName(int id) const
{
    const auto found = m_IDs.find(id);
    return found != m_IDs.end() ? found->second.name : Qo_String();
}

Qo_String IDManager::GetIDName(const Qo_String& idText) const
{
    int id = 0;
    return idText.ToInt(id) ? GetIDName(id) : Qo_String();
}

int IDManager::GetReferenceCount(int id) const
{
    const auto found = m_IDs.find(id);
    return found != m_IDs.end() ? found->second.referenceCount : -1;
}

bool IDManager::IncrementReferenceCount(int id)
{
    const auto found = m_IDs.find(id);
    if (found == m_IDs.end())
        return false;
    ++found->second.referenceCount;
    return true;
}

void IDManager::ResetReferenceCounts()
{
    for (auto& entry : m_IDs)
        entry.second.referenceCount = 0;
}

void IDManager::Reset()
{
    for (auto it = m_IDs.upper_bound(m_UserStartTagID); it != m_IDs.end();)
    {
        m_Names.erase(it->second.name);
        it = m_IDs.erase(it);
    }
}

void IDManager::ReadIDs(Qo_File* pFile, const Qo_String& rootTag, const Qo_String& header)
{
    pFile->Rewind();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->SetStreamingFile(pFile);
    try
    {
        pReader->DeleteCommentTag(header);
        pReader->DeleteCommentTag(rootTag);
    }
    catch (...)
    {
        pReader->ClearStreamingFile();
        throw;
    }
    pReader->ClearStreamingFile();
}

void IDManager::WriteIDs(Qo_File* pFile, const Qo_String& rootTag, const Qo_String& header)
{
    pFile->Rewind();
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->SetStreamingFile(pFile);
    pWriter->WriteCommentTag(header);
    pWriter->WriteCommentTag(rootTag);
    pWriter->WriteCommentTag("/" + rootTag);
}

} // namespace qev
