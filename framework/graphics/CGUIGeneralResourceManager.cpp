/*
 * Loads whole files into memory under small integer IDs and lets callers read them back through an
 * interpreter. LoadResource puts a new reference-counted byte holder into the ID's entry and then
 * tells that entry's observers; ApplyInterpreter wraps the same bytes in a memory file for the
 * length of one call. Operations on an ID go through EntryOf, which turns the ID into a table
 * index or throws. The table has to be sized by SetResourceCount before an ID can be used, which
 * the constructor does.
 */
#include "CGUIGeneralResourceManager.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIGeneralResourceInterpreter.h"
#include "CGUIGeneralResourceObserver.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIServices.h"
#include "Qo_File.h"
#include "CGUITrace.h"
#include "Qo_MemoryFile.h"
#include "Qo_String.h"
#include "Qo_TSafeIterator.h"

#include <new>

namespace
{
}

// --- the bytes of one ID --------------------------------------------------------------

CGUIGeneralResourceManager::CGUIGeneralResourceData::CGUIGeneralResourceData(const Qo_String& path)
{
    const CGUIOpenResourceFile file(path, 2);
    Qo_File* pFile = file.Get();
    if (pFile == nullptr || !pFile->IsOpen())
    {
        // Returning instead of throwing lets LoadResource carry on: the ID's previous bytes give
        // way to this empty object and the observers are still told.
        LogError(Qo_String("CGUIGeneralResourceData::CGUIGeneralResourceData: Can not open file '") + path + "'\n");
        return;
    }

    const Qo_UInt32 uiSize = pFile->GetFileSize();
    const void* pInPlace = pFile->GetDataPtr();
    if (pInPlace != nullptr)
    {
        // The local file object is gone once the constructor ends, so this pointer relies on the
        // in-place bytes outliving it.
        m_pData = static_cast<const Qo_UByte*>(pInPlace);
        m_uiSize = uiSize;
        return;
    }
    // An empty file has no bytes to hold; interpreting it reports it missing.
    if (uiSize == 0)
        return;
    // Held by a smart pointer from the start, because the throw below leaves a half-built object
    // whose destructor does not run.
    std::unique_ptr<Qo_UByte[]> pCopy(new Qo_UByte[uiSize]);
    if (pFile->Read(pCopy.get(), uiSize) < uiSize)
    {
        LogError(Qo_String("CGUIGeneralResourceData::CGUIGeneralResourceData: Error reading file '") + path + "'\n");
        throw CGUIException();
    }
    m_pOwnedData = std::move(pCopy);
    m_pData = m_pOwnedData.get();
    m_uiSize = uiSize;
}

CGUIGeneralResourceManager::CGUIGeneralResourceData::~CGUIGeneralResourceData() = default;

NSmartPtr::CGUIRefCntPtr<Qo_File> CGUIGeneralResourceManager::CGUIGeneralResourceData::CreateFile() const
{
    if (m_pData == nullptr || m_uiSize == 0)
        return NSmartPtr::CGUIRefCntPtr<Qo_File>();
    // Opened for reading only, so the bytes are never written through it.
    return NSmartPtr::CGUIRefCntPtr<Qo_File>(
        new Qo_MemoryFile(const_cast<Qo_UByte*>(m_pData), m_uiSize, Qo_File::MODE_READ));
}

// --- the manager ----------------------------------------------------------------------

CGUIGeneralResourceManager::CGUIGeneralResourceManager(Qo_UInt32 uiCount)
{
    SetResourceCount(uiCount);
}

CGUIGeneralResourceManager::~CGUIGeneralResourceManager() = default;

void CGUIGeneralResourceManager::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // A repeated call keeps the registered manager together with its loaded bytes and observers.
    if (pRegistry->HasGeneralResourceManager())
        return;
    pRegistry->SetGeneralResourceManager(new CGUIGeneralResourceManager(BUILTIN_RESOURCE_COUNT));
}

void CGUIGeneralResourceManager::DeleteInstance()
{
    CGUIComponentRegistry::GetInstance()->DeleteGeneralResourceManager();
}

CGUIGeneralResourceManager::Entry_t& CGUIGeneralResourceManager::EntryOf(Qo_Int32 id, const char* pOperation)
{
    // Unsigned, so that IDs below the lowest standard ID are out of range too.
    const Qo_UInt32 uiIndex = static_cast<Qo_UInt32>(id) + static_cast<Qo_UInt32>(RESOURCE_ID_OFFSET);
    // With the offset of 4, ID -4 is index 0 and ID 0 is index 4. ID -5 wraps to 0xFFFFFFFF and
    // fails this test, so one comparison covers both ends.
    if (uiIndex >= m_Entries.size())
    {
        LogError(Qo_String("CGUIGeneralResourceManager::") + pOperation + ": Given resource ID is out of range: " +
                 Qo_String(static_cast<int>(id)) + "\n");
        throw CGUIException();
    }
    return *m_Entries[uiIndex];
}

void CGUIGeneralResourceManager::LoadResource(const Qo_String& path, Qo_Int32 id)
{
    // Looked up outside the try blocks, so an ID out of range logs only EntryOf's own line.
    Entry_t& entry = EntryOf(id, "LoadResource");
    const Qo_String failure =
        Qo_String("CGUIGeneralResourceManager::LoadResource: Error loading or interpreting resource content from "
                  "path '") +
        path + "\n";
    try
    {
        // The new object is complete before the entry changes. If its constructor throws, the
        // assignment is not reached and the old reference stays.
        entry.Data = NSmartPtr::CGUIRefCntPtr<CGUIGeneralResourceData>(new CGUIGeneralResourceData(path));
    }
    catch (...)
    {
        LogError(failure);
        throw CGUIException();
    }

    // An observer may remove itself (or others) while it is told.
    Qo_TSafeIterator<CGUIGeneralResourceObserver*> it;
    // The new bytes are already in place here. An observer that throws ends the walk, so those
    // after it are not told, and the entry keeps the new bytes.
    try
    {
        for (it.IterateFromBegin(entry.Observers); it.IsValid(); it.Next())
            it.GetElement()->OnGeneralResourceLoaded();
    }
    catch (...)
    {
        LogError(failure);
        throw CGUIException();
    }
}

void CGUIGeneralResourceManager::UnloadResource(Qo_Int32 id)
{
    Entry_t& entry = EntryOf(id, "UnloadResource");
    // The bytes go with their last reference: an interpretation still running
    // keeps them.
    entry.Data.Reset();
}

void CGUIGeneralResourceManager::ApplyInterpreter(Qo_Int32 id, CGUIGeneralResourceInterpreter* pInterpreter)
{
    Entry_t& entry = EntryOf(id, "ApplyInterpreter");
    // Our own reference keeps the bytes alive should the interpreter unload
    // the ID while it reads.
    NSmartPtr::CGUIRefCntPtr<CGUIGeneralResourceData> data = entry.Data;
    // A file that could not be opened leaves an object without bytes, so the reference and the
    // pointer are both tested. A null interpreter ends in the same log line.
    if (data.IsNull() || data->GetData() == nullptr || pInterpreter == nullptr)
    {
        LogError(Qo_String("CGUIGeneralResourceManager::ApplyInterpreter: Requested resource not found: ") +
                 Qo_String(static_cast<int>(id)) + ". Failed to apply CGUIGeneralResourceInterpreter.\n");
        throw CGUIException();
    }
    // Declared after the data reference and therefore destroyed before it, which keeps the bytes
    // alive for as long as this function holds the file.
    NSmartPtr::CGUIRefCntPtr<Qo_File> file = data->CreateFile();
    pInterpreter->Interpret(file.Get());
}

void CGUIGeneralResourceManager::AddObserver(const Qo_Int32& id, CGUIGeneralResourceObserver* pObserver)
{
    Entry_t& entry = EntryOf(id, "AddObserver");
    for (auto* pNode = entry.Observers.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == pObserver)
            return;
    }
    entry.Observers.AddAtEnd(pObserver);
}

void CGUIGeneralResourceManager::RemoveObserver(const Qo_Int32& id, CGUIGeneralResourceObserver* pObserver)
{
    EntryOf(id, "RemoveObserver").Observers.Remove(pObserver);
}

bool CGUIGeneralResourceManager::SetResourceCount(Qo_UInt32 uiCount)
{
    if (uiCount == 0)
        return true;
    const size_t oldCount = m_Entries.size();
    m_Entries.resize(uiCount);
    // Resizing leaves null pointers in the new slots, and EntryOf dereferences without a test, so
    // each one is filled here. Growing from 5 to 18 creates indices 5 to 17. When the table
    // shrinks, the loop does not run and the cut entries have already gone with their byte
    // references and observer lists.
    for (size_t i = oldCount; i < m_Entries.size(); ++i)
        m_Entries[i] = std::make_unique<Entry_t>();
    return true;
}
