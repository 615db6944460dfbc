#ifndef CGUIDATAPOOL_H
#define CGUIDATAPOOL_H

#include "CDataPoolEntry.h"
#include "CGUIValue.h"
#include "DataPoolResource_t.h"
#include "ObjectHandle_t.h"
#include "Qo_TListDoubleLinked.h"

class CDataPoolConnector;
class CGUIObject;
class Qo_File;
class Qo_Semaphore;

// The framework's table of shared application values, as static operations
// on one global table. Entries are addressed by data-pool ID; objects are
// bound to entries by object ID, and a changed cell reaches the bound objects
// in the main loop's data-pool step.
//
// Two locks: the table lock guards the entry table and the cells (every
// writer holds it, also while its change is queued), the notification lock
// the change queue. The table lock may be held while the notification lock
// is taken, never the other way round; the delivery holds neither while it
// calls out, so observers and callbacks may use every operation.
//
// Get, Set, GetMaxSize and SetMaxSize may be called from any thread; all
// other operations belong to the GUI thread.
class CGUIDataPool
{
public:
    // One registry element: an object ID and the data-pool IDs bound to it,
    // without duplicates.
    struct DataRegistryElement
    {
        ObjectHandle_t objectID;
        Qo_TListDoubleLinked<DataPoolResource_t> dataPoolIDs;
    };

    // Creates the table and notification locks, then does what Reset does.
    static void Init();
    // Empties the registry and the change queue and leaves the entries 0
    // and 1 (their cells are kept).
    static void Reset();
    // Frees the registry, every entry, the table and the change queue; the
    // application object's destructor calls it.
    static void Shutdown();

    // Deletes the entries from count upward and adds 1 x 1 INT 0 entries up
    // to count - 1; false only when the table lock cannot be taken.
    static bool Resize(unsigned count);
    // A new entry after the last one; its ID. A failure is logged and throws
    // CGUIException.
    static DataPoolResource_t AddEntry();
    static unsigned GetEntryCount();

    // Out-of-range IDs are ignored, and so is a failed lock.
    static void Get(const DataPoolResource_t& id, CGUIValue& value, unsigned x, unsigned y);
    static void Set(const DataPoolResource_t& id, CGUIValue value, unsigned x, unsigned y);
    static void GetMaxSize(const DataPoolResource_t& id, unsigned& columns, unsigned& rows);
    static void SetMaxSize(const DataPoolResource_t& id, unsigned columns, unsigned rows, bool keepValues);
    // Installs the function the delivery calls after the entry's observers
    // (null for none); for the application, on the GUI thread.
    static void SetCallback(const DataPoolResource_t& id, CDataPoolEntry::Callback_t pCallback);

    // Binds the object ID to the entry (kept in the registry, also for
    // objects made later) and connects the object when the GUI holds it.
    static void Register(const DataPoolResource_t& id, const ObjectHandle_t& objectID);
    static void Unregister(const DataPoolResource_t& id, const ObjectHandle_t& objectID);
    // Every object ID bound to the entry, once each, in registry order.
    static Qo_TListDoubleLinked<ObjectHandle_t> GetRegisteredObjects(const DataPoolResource_t& id);
    // Connects the object to every entry registered for its object ID.
    static void ConnectObject(CGUIObject* pObject);
    // Binds the object's connector and the entry both ways and delivers the
    // entry at once, so the object shows the current value.
    static void Connect(const DataPoolResource_t& id, CGUIObject* pObject);
    // Delivers every entry the connector observes, in ID order.
    static void UpdateConnector(CDataPoolConnector* pConnector);

    // Queues the entry for delivery (once) and wakes a waiting main loop;
    // the entry's Set calls it.
    static void QueueChange(CDataPoolEntry* pEntry);
    // Delivers the queued changes to the bound objects (main loop, GUI
    // thread). An entry changed again after its delivery in this pass waits
    // for the next one, so its last value still arrives.
    static void DeliverChanges();
    // True while changes wait for delivery: the main loop then does not wait.
    static bool HasPendingChanges();

#ifdef VELTRA_PLAYER_BUILD
    // Rebuilds the pool from an exported data-pool file, read with the
    // current reader (the reader's suffix appended when the resource
    // manager's suffix flag is on): the bindings are cleared, the entries cut
    // to entry 0, then the file's entries, bindings and values are set. True
    // when the whole file was read; a missing or faulty file is logged and
    // false, and what was read of it stays. Counts and IDs that the bytes
    // left cannot hold are refused before anything grows.
    static bool ReadDataPoolFromFile(const Qo_String& fileName);
#endif

private:
    friend class CDataPoolEntry;

    // Holds one of the two locks for a scope; the delivery and
    // UpdateConnector leave it around every call out and take it again.
    class CScopedLock
    {
    public:
        explicit CScopedLock(Qo_Semaphore& semaphore);
        ~CScopedLock();
        CScopedLock(const CScopedLock&) = delete;
        CScopedLock& operator=(const CScopedLock&) = delete;
        // Each waits without limit; false when the lock cannot be taken.
        bool Enter();
        void Leave();
        bool IsHeld() const { return m_bHeld; }

    private:
        Qo_Semaphore& m_Semaphore;
        bool m_bHeld;
    };

    class CDeliveryScope;

    // "DataPoolSema": the entry table and the cells.
    static Qo_Semaphore& TableSemaphore();
    // "DataPoolNotificationSema": the change queue.
    static Qo_Semaphore& NotificationSemaphore();

    // A dying entry leaves the change queue and any delivery in progress.
    static void ForgetEntry(CDataPoolEntry* pEntry);
    // Caller holds the table lock.
    static CDataPoolEntry* FindEntry(const DataPoolResource_t& id);
    static Qo_TListNode<DataRegistryElement>* FindRegistryNode(const ObjectHandle_t& objectID);
    // Caller holds the table lock.
    static void EmptyRegistryAndQueue();
#ifdef VELTRA_PLAYER_BUILD
    // Forgets every registration and unbinds every connector from its
    // entries.
    static void ClearBindings();
    // The blocks of a data-pool file after its header.
    static void ReadEntries(Qo_File& file, Qo_Int32 iVersion);
    static void ReadEntry(Qo_File& file, DataPoolResource_t id, Qo_Int32 iVersion);
#endif
};

#endif // CGUIDATAPOOL_H
