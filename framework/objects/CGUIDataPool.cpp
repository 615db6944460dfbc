#include "CGUIDataPool.h"

#include "CGUIObjectLookup.h"
#include "CDataPoolConnector.h"
#include "CDataPoolEntry.h"
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIInputMedia.h"
#include "CGUIObject.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_Semaphore.h"
#include "Qo_TArray.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#ifdef VELTRA_PLAYER_BUILD
#include "CGUIOpenResourceFile.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamReaderFileGuard.h"
#include "CGUIStreamingException.h"
#include "Qo_File.h"
#endif

namespace
{
// Under the table lock.
Qo_TArray<CDataPoolEntry*>& EntryTable()
{
    static Qo_TArray<CDataPoolEntry*> s_Table;
    return s_Table;
}

using RegistryNode = Qo_TListNode<CGUIDataPool::DataRegistryElement>;

// Changed under the table lock by Register, Reset and Shutdown; read on the
// GUI thread, to which it belongs. Only the functions below change it, so
// that the index stays in step.
Qo_TListDoubleLinked<CGUIDataPool::DataRegistryElement>& Registrations()
{
    static Qo_TListDoubleLinked<CGUIDataPool::DataRegistryElement> s_Registry;
    return s_Registry;
}

// The registry element of every object ID that has one: every object that is
// read or made with an ID looks its element up, and a walk of the registry
// would make loading a dialog cost its size times the bindings.
std::unordered_map<ObjectHandle_t, RegistryNode*>& RegistryIndex()
{
    static std::unordered_map<ObjectHandle_t, RegistryNode*> s_Index;
    return s_Index;
}

// One bit per low part of an object ID, set for every ID that gets a
// registry element: most objects read carry an ID that has none, and a clear
// bit answers for them without the hash lookup. A bit stays set when its
// element goes (it then only sends the lookup to the index) until the
// registry is emptied.
class RegistryFilter
{
public:
    static constexpr unsigned BITS = 1u << 16;

    static RegistryFilter& Get()
    {
        static RegistryFilter s_Filter;
        return s_Filter;
    }
    void Mark(ObjectHandle_t objectID)
    {
        const unsigned uiBit = BitOf(objectID);
        m_Words[uiBit / 64] |= uint64_t{1} << (uiBit % 64);
    }
    bool MayHold(ObjectHandle_t objectID) const
    {
        const unsigned uiBit = BitOf(objectID);
        return (m_Words[uiBit / 64] >> (uiBit % 64) & 1u) != 0;
    }
    void Clear() { m_Words.fill(0); }

private:
    static unsigned BitOf(ObjectHandle_t objectID) { return static_cast<unsigned>(objectID) % BITS; }

    std::array<uint64_t, BITS / 64> m_Words{};
};

RegistryNode* AddRegistration(const ObjectHandle_t& objectID)
{
    RegistryNode* pNode = Registrations().AddAtEnd(CGUIDataPool::DataRegistryElement{objectID, {}});
    try
    {
        RegistryIndex()[objectID] = pNode;
        RegistryFilter::Get().Mark(objectID);
    }
    catch (...)
    {
        Registrations().RemoveNode(pNode);
        throw;
    }
    return pNode;
}

void RemoveRegistration(RegistryNode* pNode)
{
    RegistryIndex().erase(pNode->m_Element.objectID);
    Registrations().RemoveNode(pNode);
}

void ClearRegistrations()
{
    RegistryIndex().clear();
    RegistryFilter::Get().Clear();
    Registrations().RemoveAll();
}

// The change queue and the delivery state, under the notification lock.
Qo_TListDoubleLinked<CDataPoolEntry*>& Queue()
{
    static Qo_TListDoubleLinked<CDataPoolEntry*> s_Queue;
    return s_Queue;
}

// Numbers the delivery passes, so that an entry knows whether this pass has
// delivered it already; 0 stands for "never".
unsigned s_uiDeliveryPass = 0;

bool PoolListContains(const Qo_TListDoubleLinked<DataPoolResource_t>& list, DataPoolResource_t id)
{
    for (const auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == id)
            return true;
    }
    return false;
}

} // namespace

Qo_Semaphore& CGUIDataPool::TableSemaphore()
{
    static Qo_Semaphore s_Lock;
    return s_Lock;
}

Qo_Semaphore& CGUIDataPool::NotificationSemaphore()
{
    static Qo_Semaphore s_Lock;
    return s_Lock;
}

CGUIDataPool::CScopedLock::CScopedLock(Qo_Semaphore& semaphore) : m_Semaphore(semaphore), m_bHeld(false)
{
    Enter();
}

CGUIDataPool::CScopedLock::~CScopedLock()
{
    Leave();
}

bool CGUIDataPool::CScopedLock::Enter()
{
    if (!m_bHeld)
        m_bHeld = m_Semaphore.Enter(Qo_Semaphore::TIMEOUT_INFINITE);
    return m_bHeld;
}

void CGUIDataPool::CScopedLock::Leave()
{
    if (m_bHeld)
        m_Semaphore.Leave();
    m_bHeld = false;
}

// Every delivery of an entry to observers runs in one of these, on the GUI
// thread. It shows the observers a copy of the cells taken under the table
// lock and learns when an observer destroys the entry, so that nothing after
// the call-out touches it. Deliveries nest (an observer may connect another
// object), so the scopes form a chain from the innermost outward.
class CGUIDataPool::CDeliveryScope
{
public:
    explicit CDeliveryScope(CDataPoolEntry* pEntry) : m_pEntry(pEntry), m_pOuter(s_pInnermost)
    {
        {
            CScopedLock lock(TableSemaphore());
            if (!lock.IsHeld())
            {
                // No copy can be taken safely: deliver nothing.
                m_pEntry = nullptr;
                return;
            }
            pEntry->BeginDelivery();
        }
        s_pInnermost = this;
    }

    ~CDeliveryScope()
    {
        if (s_pInnermost != this)
            return;
        s_pInnermost = m_pOuter;
        if (m_pEntry != nullptr)
            m_pEntry->EndDelivery();
    }

    CDeliveryScope(const CDeliveryScope&) = delete;
    CDeliveryScope& operator=(const CDeliveryScope&) = delete;

    // False once the entry was destroyed (or no delivery could begin).
    bool IsAlive() const { return m_pEntry != nullptr; }

    static void ForgetEntry(const CDataPoolEntry* pEntry)
    {
        for (CDeliveryScope* pScope = s_pInnermost; pScope != nullptr; pScope = pScope->m_pOuter)
        {
            if (pScope->m_pEntry == pEntry)
                pScope->m_pEntry = nullptr;
        }
    }

private:
    static CDeliveryScope* s_pInnermost;

    CDataPoolEntry* m_pEntry;
    CDeliveryScope* m_pOuter;
};

CGUIDataPool::CDeliveryScope* CGUIDataPool::CDeliveryScope::s_pInnermost = nullptr;

// --- life cycle --------------------------------------------------------------------------

void CGUIDataPool::Init()
{
    TableSemaphore().Create("DataPoolSema");
    NotificationSemaphore().Create("DataPoolNotificationSema");
    Reset();
}

void CGUIDataPool::EmptyRegistryAndQueue()
{
    ClearRegistrations();
    CScopedLock lock(NotificationSemaphore());
    while (Queue().GetCount() > 0)
    {
        Queue().GetFirst()->m_bQueued = false;
        Queue().RemoveNode(Queue().GetFirstNode());
    }
}

void CGUIDataPool::Reset()
{
    {
        CScopedLock lock(TableSemaphore());
        if (!lock.IsHeld())
            return;
        EmptyRegistryAndQueue();
    }
    Resize(2);
}

void CGUIDataPool::Shutdown()
{
    CScopedLock lock(TableSemaphore());
    if (!lock.IsHeld())
        return;
    ClearRegistrations();
    Qo_TArray<CDataPoolEntry*>& table = EntryTable();
    for (unsigned i = 0; i < table.GetSize(); ++i)
        delete table[i];
    table.SetSize(0, false);
    EmptyRegistryAndQueue();
}

bool CGUIDataPool::Resize(unsigned count)
{
    CScopedLock lock(TableSemaphore());
    if (!lock.IsHeld())
        return false;
    Qo_TArray<CDataPoolEntry*>& table = EntryTable();
    const unsigned oldCount = table.GetSize();
    // Each deleted entry takes itself out of the change queue (its
    // destructor), so the delivery never reaches it.
    for (unsigned i = count; i < oldCount; ++i)
    {
        delete table[i];
        table[i] = nullptr;
    }
    table.SetSize(count, true);
    for (unsigned i = oldCount; i < count; ++i)
        table[i] = nullptr;
    for (unsigned i = oldCount; i < count; ++i)
        table[i] = new CDataPoolEntry(static_cast<DataPoolResource_t>(i));
    return true;
}

DataPoolResource_t CGUIDataPool::AddEntry()
{
    if (!Resize(GetEntryCount() + 1))
    {
        LogError("Error occured during adding of DataPool-entry.\n");
        throw CGUIException();
    }
    return static_cast<DataPoolResource_t>(GetEntryCount() - 1);
}

unsigned CGUIDataPool::GetEntryCount()
{
    CScopedLock lock(TableSemaphore());
    return lock.IsHeld() ? EntryTable().GetSize() : 0;
}

void CGUIDataPool::ForgetEntry(CDataPoolEntry* pEntry)
{
    CScopedLock lock(NotificationSemaphore());
    if (!lock.IsHeld())
        return;
    if (pEntry->m_bQueued)
        Queue().Remove(pEntry);
    pEntry->m_bQueued = false;
    lock.Leave();
    CDeliveryScope::ForgetEntry(pEntry);
}

// --- cells ---------------------------------------------------------------------------------

CDataPoolEntry* CGUIDataPool::FindEntry(const DataPoolResource_t& id)
{
    if (id < 0 || static_cast<unsigned>(id) >= EntryTable().GetSize())
        return nullptr;
    return EntryTable()[static_cast<unsigned>(id)];
}

void CGUIDataPool::Get(const DataPoolResource_t& id, CGUIValue& value, unsigned x, unsigned y)
{
    CScopedLock lock(TableSemaphore());
    if (!lock.IsHeld())
        return;
    if (CDataPoolEntry* pEntry = FindEntry(id))
        value = pEntry->m_Grid.CellOrFirst(x, y);
}

void CGUIDataPool::Set(const DataPoolResource_t& id, CGUIValue value, unsigned x, unsigned y)
{
    CScopedLock lock(TableSemaphore());
    if (!lock.IsHeld())
        return;
    if (CDataPoolEntry* pEntry = FindEntry(id))
        pEntry->Set(value, x, y);
}

void CGUIDataPool::GetMaxSize(const DataPoolResource_t& id, unsigned& columns, unsigned& rows)
{
    CScopedLock lock(TableSemaphore());
    if (!lock.IsHeld())
        return;
    if (CDataPoolEntry* pEntry = FindEntry(id))
    {
        // The table's extents: another thread must not read the GUI
        // thread's delivery copy.
        columns = pEntry->m_Grid.columns;
        rows = pEntry->m_Grid.rows;
    }
}

void CGUIDataPool::SetMaxSize(const DataPoolResource_t& id, unsigned columns, unsigned rows, bool keepValues)
{
    CScopedLock lock(TableSemaphore());
    if (!lock.IsHeld())
        return;
    if (CDataPoolEntry* pEntry = FindEntry(id))
        pEntry->SetMaxSize(columns, rows, keepValues);
}

void CGUIDataPool::SetCallback(const DataPoolResource_t& id, CDataPoolEntry::Callback_t pCallback)
{
    CScopedLock lock(TableSemaphore());
    if (!lock.IsHeld())
        return;
    if (CDataPoolEntry* pEntry = FindEntry(id))
        pEntry->SetCallback(pCallback);
}

// --- binding -------------------------------------------------------------------------------

Qo_TListNode<CGUIDataPool::DataRegistryElement>* CGUIDataPool::FindRegistryNode(const ObjectHandle_t& objectID)
{
    if (!RegistryFilter::Get().MayHold(objectID))
        return nullptr;
    const auto found = RegistryIndex().find(objectID);
    return found != RegistryIndex().end() ? found->second : nullptr;
}

void CGUIDataPool::Register(const DataPoolResource_t& id, const ObjectHandle_t& objectID)
{
    {
        CScopedLock lock(TableSemaphore());
        if (!lock.IsHeld())
            return;
        Qo_TListNode<DataRegistryElement>* pNode = FindRegistryNode(objectID);
        if (pNode == nullptr)
            pNode = AddRegistration(objectID);
        if (!PoolListContains(pNode->m_Element.dataPoolIDs, id))
            pNode->m_Element.dataPoolIDs.AddAtEnd(id);
    }
    if (CGUIObject* pObject = CGUIObjectLookup::InApplication(objectID))
        Connect(id, pObject);
}

void CGUIDataPool::Unregister(const DataPoolResource_t& id, const ObjectHandle_t& objectID)
{
    // Nothing below runs object code, so the node stays the registry's.
    Qo_TListNode<DataRegistryElement>* pNode = FindRegistryNode(objectID);
    if (pNode == nullptr)
        return;
    pNode->m_Element.dataPoolIDs.Remove(id);
    if (CGUIObject* pObject = CGUIObjectLookup::InApplication(objectID))
    {
        CDataPoolConnector* pConnector = pObject->GetDataPoolConnector();
        CScopedLock lock(TableSemaphore());
        if (lock.IsHeld())
        {
            if (CDataPoolEntry* pEntry = FindEntry(id))
            {
                pEntry->RemoveObserver(pConnector);
                pConnector->RemoveObserver(pEntry);
            }
        }
    }
    if (pNode->m_Element.dataPoolIDs.GetCount() == 0)
        RemoveRegistration(pNode);
}

Qo_TListDoubleLinked<ObjectHandle_t> CGUIDataPool::GetRegisteredObjects(const DataPoolResource_t& id)
{
    Qo_TListDoubleLinked<ObjectHandle_t> objects;
    for (auto* pNode = Registrations().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (PoolListContains(pNode->m_Element.dataPoolIDs, id))
            objects.AddAtEnd(pNode->m_Element.objectID);
    }
    return objects;
}

void CGUIDataPool::ConnectObject(CGUIObject* pObject)
{
    if (pObject == nullptr || pObject->GetObjectID() == 0)
        return;
    Qo_TListNode<DataRegistryElement>* pNode = FindRegistryNode(pObject->GetObjectID());
    if (pNode == nullptr)
        return;
    // Each connection delivers at once, and the object may change the
    // registry meanwhile; the safe walk keeps its place or ends.
    Qo_TSafeIterator<DataPoolResource_t> it;
    for (it.IterateFromBegin(pNode->m_Element.dataPoolIDs); it.IsValid(); it.Next())
        Connect(it.GetElement(), pObject);
}

void CGUIDataPool::Connect(const DataPoolResource_t& id, CGUIObject* pObject)
{
    if (pObject == nullptr)
        return;
    CDataPoolConnector* pConnector = pObject->GetDataPoolConnector();
    CDataPoolEntry* pEntry = nullptr;
    {
        CScopedLock lock(TableSemaphore());
        if (!lock.IsHeld())
            return;
        pEntry = FindEntry(id);
    }
    // Entries are deleted on the GUI thread only, so the entry outlives the
    // lock here.
    if (pEntry == nullptr)
        return;
    pEntry->AddObserver(pConnector);
    pConnector->AddObserver(pEntry);
    CDeliveryScope scope(pEntry);
    if (scope.IsAlive())
        pConnector->OnDataPoolEntryChanged(*pEntry);
}

void CGUIDataPool::UpdateConnector(CDataPoolConnector* pConnector)
{
    if (pConnector == nullptr)
        return;
    CScopedLock lock(TableSemaphore());
    if (!lock.IsHeld())
        return;
    const unsigned observed = pConnector->GetObservedEntryCount();
    unsigned delivered = 0;
    for (unsigned i = 0; i < EntryTable().GetSize() && delivered < observed; ++i)
    {
        CDataPoolEntry* pEntry = EntryTable()[i];
        if (pEntry == nullptr || !pConnector->IsObserving(pEntry))
            continue;
        ++delivered;
        lock.Leave();
        {
            CDeliveryScope scope(pEntry);
            if (scope.IsAlive())
                pConnector->OnDataPoolEntryChanged(*pEntry);
        }
        if (!lock.Enter())
            return;
    }
}

// --- change flow ---------------------------------------------------------------------------

void CGUIDataPool::QueueChange(CDataPoolEntry* pEntry)
{
    CScopedLock lock(NotificationSemaphore());
    if (!lock.IsHeld())
        return;
    if (!pEntry->m_bQueued)
    {
        Queue().AddAtEnd(pEntry);
        pEntry->m_bQueued = true;
    }
    // Also for an entry that was queued already: the wake-up of that change
    // may have met a loop that was not yet waiting.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (CGUI::IsRunning() && pRegistry->HasInputMedia())
        pRegistry->GetInputMedia()->StopWaiting();
}

void CGUIDataPool::DeliverChanges()
{
    CScopedLock lock(NotificationSemaphore());
    if (!lock.IsHeld())
        return;
    if (++s_uiDeliveryPass == 0)
        s_uiDeliveryPass = 1;
    const unsigned pass = s_uiDeliveryPass;
    for (;;)
    {
        // The first entry this pass has not delivered yet. Its node leaves
        // the queue before the observers run, so a change they or another
        // thread make queues the entry again; delivered once in this pass,
        // it then waits for the next turn, which keeps a pass finite.
        Qo_TListNode<CDataPoolEntry*>* pNode = Queue().GetFirstNode();
        while (pNode != nullptr && pNode->m_Element->m_uiDeliveredInPass == pass)
            pNode = pNode->m_pNext;
        if (pNode == nullptr)
            break;
        CDataPoolEntry* pEntry = pNode->m_Element;
        Queue().RemoveNode(pNode);
        pEntry->m_bQueued = false;
        pEntry->m_uiDeliveredInPass = pass;
        lock.Leave();

        {
            // An observer may unbind connectors, resize the entry or delete
            // it: the safe walk skips what left and ends when the entry's
            // list is destroyed, and the scope tells whether the entry is
            // still there for its callback.
            CDeliveryScope scope(pEntry);
            Qo_TSafeIterator<CDataPoolConnector*> it;
            if (scope.IsAlive())
                it.IterateFromBegin(pEntry->GetConnectors());
            for (; it.IsValid(); it.Next())
                it.GetElement()->OnDataPoolEntryChanged(*pEntry);
            CDataPoolEntry::Callback_t pCallback = scope.IsAlive() ? pEntry->GetCallback() : nullptr;
            if (pCallback != nullptr)
                pCallback(pEntry);
        }

        if (!lock.Enter())
            return;
    }
}

bool CGUIDataPool::HasPendingChanges()
{
    CScopedLock lock(NotificationSemaphore());
    return lock.IsHeld() && Queue().GetCount() > 0;
}

// --- the player's data-pool file -------------------------------------------------------

#ifdef VELTRA_PLAYER_BUILD
namespace
{
const char* const POOL_READ_FILE = "CGUIDataPool::ReadDataPoolFromFile: ";
// The newest file version; 2 has one value per entry, 3 a grid.
const Qo_Int32 DATA_POOL_FILE_VERSION = 3;
const Qo_Int32 VERSION_SINGLE_VALUE = 2;
const Qo_Int32 VERSION_GRID = 3;

void LogReadError(const Qo_String& text)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", Qo_String(POOL_READ_FILE) + text, "", "");
}

// A damaged file: the line, then the exception that ends the reading.
[[noreturn]] void Refuse(const Qo_String& text)
{
    LogReadError(text);
    throw CGUIStreamingException(Qo_String(), static_cast<int>(CGUIStreamReader::GetInstance()->GetLineNumber()),
                                 Qo_String(), Qo_String());
}

// Every entry, binding and value takes at least one byte of the file, so a
// count beyond the bytes left is a damaged file; refused before anything
// grows by it.
void CheckCount(Qo_File& file, Qo_UInt64 count, const char* pWhat)
{
    const Qo_UInt32 uiLeft = file.GetBytesLeft();
    if (count > uiLeft)
        Refuse(Qo_String(pWhat) + " exceeds the " + Qo_String(uiLeft) + " bytes left.\n");
}

void CheckNotNegative(Qo_Int32 iValue, const char* pWhat)
{
    if (iValue < 0)
        Refuse(Qo_String(pWhat) + " " + Qo_String(iValue) + " is below 0.\n");
}
} // namespace

void CGUIDataPool::ClearBindings()
{
    CScopedLock lock(TableSemaphore());
    if (!lock.IsHeld())
        return;
    ClearRegistrations();
    Qo_TArray<CDataPoolEntry*>& table = EntryTable();
    for (unsigned i = 0; i < table.GetSize(); ++i)
    {
        CDataPoolEntry* pEntry = table[i];
        while (pEntry != nullptr && pEntry->m_Connectors.GetCount() > 0)
        {
            CDataPoolConnector* pConnector = pEntry->m_Connectors.GetFirst();
            pEntry->RemoveObserver(pConnector);
            pConnector->RemoveObserver(pEntry);
        }
    }
}

bool CGUIDataPool::ReadDataPoolFromFile(const Qo_String& fileName)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    try
    {
        Qo_String name = fileName;
        if (pRegistry->GetResourceManager()->GetFileSuffixFlag())
            name += CGUIStreamReader::GetInstance()->GetFileSuffix();

        ClearBindings();
        Resize(1);

        const CGUIOpenResourceFile file(name, 2);
        if (file.Get() == nullptr)
        {
            LogReadError(Qo_String("Could not load file '") + name + "'.\n");
            return false;
        }
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        const CGUIStreamReaderFileGuard attached(pReader, file.Get());
        try
        {
            pReader->DeleteCommentTag("DataPool");
            const Qo_Int32 iVersion = pReader->ReadStreamingFileHeader();
            if (iVersion > DATA_POOL_FILE_VERSION)
            {
                Refuse(Qo_String("Invalid file version ") + Qo_String(iVersion) + ".\n");
            }
            ReadEntries(*file.Get(), iVersion);
            pReader->DeleteCommentTag("/DataPool");
        }
        catch (CGUIStreamingException& e)
        {
            e.SetFileName(name);
            LogReadError(Qo_String("Caught a streaming exception.") + e.GetDescription());
            return false;
        }
    }
    catch (...)
    {
        LogError("CGUIDataPool::ReadDataPoolFromFile: Error while reading DataPool from file.");
        return false;
    }
    return true;
}

void CGUIDataPool::ReadEntries(Qo_File& file, Qo_Int32 iVersion)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const Qo_Int32 iFirst = pReader->ReadInt("IDofFirstEntry");
    const Qo_Int32 iCount = pReader->ReadInt("NumberOfEntries");
    CheckNotNegative(iFirst, "IDofFirstEntry");
    CheckNotNegative(iCount, "NumberOfEntries");
    const Qo_UInt64 end = static_cast<Qo_UInt64>(iFirst) + static_cast<Qo_UInt64>(iCount);
    // Entry 0 is never in the file, so a pool of no entries (first ID 1,
    // count 0) may end right here, as its binary form does.
    CheckCount(file, end > 0 ? end - 1 : 0, "IDofFirstEntry + NumberOfEntries");
    Resize(static_cast<unsigned>(end));
    for (Qo_UInt64 id = static_cast<Qo_UInt64>(iFirst); id < end; ++id)
        ReadEntry(file, static_cast<DataPoolResource_t>(id), iVersion);
}

void CGUIDataPool::ReadEntry(Qo_File& file, DataPoolResource_t id, Qo_Int32 iVersion)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("DataPoolEntry");
    const Qo_Int32 iObservers = pReader->ReadInt("NumberOfObservers");
    if (iObservers > 0)
        CheckCount(file, static_cast<Qo_UInt64>(iObservers), "NumberOfObservers");
    pReader->DeleteCommentTag("Observers");
    for (Qo_Int32 i = 0; i < iObservers; ++i)
        Register(id, pReader->ReadObjectID("ObserverObjectID"));
    pReader->DeleteCommentTag("/Observers");

    // One value read again and again; Set takes a copy.
    CGUIValue value;
    if (iVersion == VERSION_SINGLE_VALUE)
    {
        value.ReadFromStream();
        Set(id, value, 0, 0);
    }
    else if (iVersion == VERSION_GRID)
    {
        const Qo_UInt32 uiRows = pReader->ReadUInt("RowCount");
        const Qo_UInt32 uiColumns = pReader->ReadUInt("ColumnCount");
        // Each count on its own as well: with the other one 0 the product
        // says nothing about a count of 2^32 - 1.
        CheckCount(file, uiRows, "RowCount");
        CheckCount(file, uiColumns, "ColumnCount");
        CheckCount(file, static_cast<Qo_UInt64>(uiRows) * uiColumns, "RowCount x ColumnCount");
        SetMaxSize(id, uiColumns, uiRows, false);
        // An empty grid (which the entry refuses) holds no values to read.
        const Qo_UInt32 uiValueRows = uiColumns == 0 ? 0 : uiRows;
        for (Qo_UInt32 row = 0; row < uiValueRows; ++row)
        {
            for (Qo_UInt32 column = 0; column < uiColumns; ++column)
            {
                value.ReadFromStream();
                Set(id, value, column, row);
            }
        }
    }
    pReader->DeleteCommentTag("/DataPoolEntry");
}
#endif
