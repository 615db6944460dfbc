/*
 * Checks the static CGUIDataPool: its table of entries, the binding of objects to entries by ID,
 * the delivery of queued changes, and its part in the main loop. A delivery test sizes the table,
 * binds probes, changes cells with Set and then calls DeliverChanges or turns the loop. What
 * arrived is read from m_Log, where each probe writes its name and the value it was given.
 * Registering an existing object delivers to it immediately, so tests clear the log after binding
 * and before the change they examine. Entry IDs count from zero, so Resize(3) makes entry 2 the
 * last one.
 */
#include "DataPoolTestSupport.h"

#include "CGUICommandHandler.h"
#include "CGUIQuitCmd.h"
#include "NSmartPtrSharedPtr.h"

#include <thread>

namespace
{
// Copies the IDs in list order, so that a comparison also checks the order of the registry; an
// empty list gives an empty vector.
std::vector<int> ToVector(const Qo_TListDoubleLinked<ObjectHandle_t>& list)
{
    std::vector<int> ids;
    for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        ids.push_back(pNode->m_Element);
    return ids;
}

// The entry callback writes into the log of the running test.
EventLog* s_pCallbackLog = nullptr;
// The function carries no state of its own, so a test must point s_pCallbackLog at its log before
// a delivery can reach this callback.
void LogCallback(CDataPoolEntry* pEntry)
{
    s_pCallbackLog->push_back("callback " + std::to_string(pEntry->GetDataPoolID()));
}

// Reads the delivered cell, resizes the entry and reads the cell it held
// once more: the delivery's copy must still be there.
class CResizingProbe : public CGUIObject
{
public:
    CResizingProbe(CGUICompositeObject* pParent, ObjectHandle_t id)
        : CGUIObject(pParent, 0.0f, 0.0f, 10.0f, 10.0f, id)
    {
    }
    // Works on the entry it is handed while changing the pool's own entry of the same ID, so the
    // two differ after the resize. It records the cell first and then the extents.
    void OnDataPoolEntryChanged(CDataPoolEntry& entry) override
    {
        // Registering delivers immediately. Staying unarmed until the test is ready keeps that
        // first delivery from shrinking the entry too early.
        if (!m_bArmed)
            return;
        // Held as a reference, not as a copy: if the delivery handed out the pool's own cells, the
        // resize to 1 x 1 below would remove cell (1, 1) while it is still referred to.
        const CGUIValue& shown = entry.Get(1, 1);
        CGUIDataPool::SetMaxSize(entry.GetDataPoolID(), 1, 1, false);
        m_Seen.push_back(shown.ToInt());
        unsigned columns = 0;
        unsigned rows = 0;
        entry.GetMaxSize(columns, rows);
        // Packs both extents into one number, columns as the tens: 2 x 2 gives 22 and 1 x 1 gives
        // 11. This is unambiguous while rows stay below 10.
        m_Seen.push_back(int(columns * 10 + rows));
    }
    bool m_bArmed = false;
    std::vector<int> m_Seen;
};
} // namespace

// --- table ---------------------------------------------------------------------------------

TEST_F(DataPoolTest, InitLeavesTwoEntriesAndAddedEntriesFollow)
{
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 2u);
    // The returned ID equals the entry count before the call: two entries hold IDs 0 and 1, so the
    // new one is 2.
    EXPECT_EQ(CGUIDataPool::AddEntry(), 2);
    EXPECT_EQ(CGUIDataPool::AddEntry(), 3);
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 4u);
    unsigned columns = 0;
    unsigned rows = 0;
    CGUIDataPool::GetMaxSize(3, columns, rows);
    EXPECT_EQ(columns, 1u);
    EXPECT_EQ(rows, 1u);
    // Starts at 5 so that a Get which wrote nothing would be noticed; the cell of a new entry must
    // come back as the integer 0.
    CGUIValue value(5);
    CGUIDataPool::Get(3, value, 0, 0);
    EXPECT_EQ(value.GetType(), CGUIValue::INT);
    EXPECT_EQ(value.ToInt(), 0);
}

TEST_F(DataPoolTest, ResetKeepsTheCellsOfTheFirstTwoEntriesAndDropsTheRest)
{
    CGUIDataPool::Resize(5);
    CGUIDataPool::Set(0, CGUIValue(10), 0, 0);
    CGUIDataPool::Set(1, CGUIValue(11), 0, 0);
    // Entry 4 gets a value, a queued change and a binding, so that the reset has something of each
    // kind to drop.
    CGUIDataPool::Set(4, CGUIValue(14), 0, 0);
    CGUIDataPool::Register(4, 10);
    CGUIDataPool::Reset();
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 2u);
    EXPECT_EQ(CellAsInt(0), 10);
    EXPECT_EQ(CellAsInt(1), 11);
    // CellAsInt yields -999 here because entry 4 no longer exists, which tells it apart from an
    // entry holding 0.
    EXPECT_EQ(CellAsInt(4), -999);
    // Entries 0 and 1 keep their values, but their queued changes are discarded along with that of
    // entry 4.
    EXPECT_FALSE(CGUIDataPool::HasPendingChanges());
    EXPECT_TRUE(ToVector(CGUIDataPool::GetRegisteredObjects(4)).empty());
}

TEST_F(DataPoolTest, IDsOutsideTheTableAreIgnored)
{
    CGUIDataPool::Resize(1);
    EXPECT_EQ(CGUIDataPool::GetEntryCount(), 1u);
    // Only ID 0 is valid in a table of one entry. The list takes the first ID past the end, the
    // one after it, a negative ID and the largest positive 32-bit one.
    const DataPoolResource_t ids[] = {1, 2, -1, 0x7FFFFFFF};
    ObjectHandle_t objectID = 10;
    for (DataPoolResource_t id : ids)
    {
        CGUIDataPool::Set(id, CGUIValue(3), 0, 0);
        CGUIDataPool::SetMaxSize(id, 2, 2, false);
        // 7 differs from the extent of 2 requested above, so an unchanged 7 shows that GetMaxSize
        // left its outputs alone.
        unsigned columns = 7;
        unsigned rows = 7;
        CGUIDataPool::GetMaxSize(id, columns, rows);
        EXPECT_EQ(columns, 7u) << id;
        EXPECT_EQ(CellAsInt(id), -999) << id;
        // The probe exists before the registration, so a binding that wrongly took effect would
        // deliver immediately and show up in the log.
        Probe("p", ++objectID);
        CGUIDataPool::Register(id, objectID);
    }
    EXPECT_FALSE(CGUIDataPool::HasPendingChanges());
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(DataPoolTest, AnEntryDeletedWhileQueuedIsNeverDelivered)
{
    CGUIDataPool::Resize(4);
    Probe("p", 10);
    CGUIDataPool::Register(3, 10);
    m_Log.clear();
    CGUIDataPool::Set(3, CGUIValue(7), 0, 0);
    ASSERT_TRUE(CGUIDataPool::HasPendingChanges());
    // Shrinking to three entries removes entry 3 while its change is still queued, so the queue
    // has to let go of it as well.
    CGUIDataPool::Resize(3);
    EXPECT_FALSE(CGUIDataPool::HasPendingChanges());
    CGUIDataPool::DeliverChanges();
    EXPECT_TRUE(m_Log.empty());
}

// --- binding -------------------------------------------------------------------------------

TEST_F(DataPoolTest, TheRegistryKeepsEachBindingOnceInRegistryOrder)
{
    CGUIDataPool::Resize(4);
    CGUIDataPool::Register(2, 10);
    CGUIDataPool::Register(2, 10);
    CGUIDataPool::Register(3, 10);
    CGUIDataPool::Register(2, 11);
    EXPECT_EQ(ToVector(CGUIDataPool::GetRegisteredObjects(2)), (std::vector<int>{10, 11}));
    EXPECT_EQ(ToVector(CGUIDataPool::GetRegisteredObjects(3)), (std::vector<int>{10}));

    CGUIDataPool::Unregister(2, 10);
    // Object 99 was never registered; removing an unknown binding must leave the others as they
    // are.
    CGUIDataPool::Unregister(2, 99);
    EXPECT_EQ(ToVector(CGUIDataPool::GetRegisteredObjects(2)), (std::vector<int>{11}));
    // This was the last binding of object 10, since the one to entry 2 was removed above. Only
    // without bindings does the object lose its place in the registry order.
    CGUIDataPool::Unregister(3, 10);
    // The element of object 10 is gone: registering again starts it anew, after 11.
    CGUIDataPool::Register(2, 10);
    EXPECT_EQ(ToVector(CGUIDataPool::GetRegisteredObjects(2)), (std::vector<int>{11, 10}));
}

TEST_F(DataPoolTest, RegisteringAnExistingObjectDeliversTheCurrentValueAtOnce)
{
    CGUIDataPool::Resize(3);
    CGUIDataPool::Set(2, CGUIValue(5), 0, 0);
    // Empties the queue before the probe exists, so the value in the log can only come from
    // Register itself.
    CGUIDataPool::DeliverChanges();
    Probe("p", 10);
    CGUIDataPool::Register(2, 10);
    EXPECT_EQ(m_Log, (EventLog{"p 5"}));
    // The binding is stored once, yet registering it again still repeats the delivery.
    CGUIDataPool::Register(2, 10);
    EXPECT_EQ(m_Log, (EventLog{"p 5", "p 5"}));
}

TEST_F(DataPoolTest, AnObjectMadeAfterItsRegistrationIsBoundByItsID)
{
    CGUIDataPool::Resize(3);
    CGUIDataPool::Register(2, 20);
    CGUIDataPool::Set(2, CGUIValue(8), 0, 0);
    // Uses up the change while no object with ID 20 exists. The later "q 8" therefore comes from
    // UpdateConnector and not from a queue that was still full.
    CGUIDataPool::DeliverChanges();
    CValueProbe* pProbe = Probe("q", 20);
    EXPECT_TRUE(pProbe->GetDataPoolConnector()->GetObservedEntryCount() == 1u);
    // What a control does once it has read itself from a stream.
    CGUIDataPool::UpdateConnector(pProbe->GetDataPoolConnector());
    CGUIDataPool::Set(2, CGUIValue(9), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"q 8", "q 9"}));
}

// The registry answers for most IDs without its index; IDs that agree in their low bits, negative ones and
// registrations made after the registry was emptied must still be told apart and found.
TEST_F(DataPoolTest, ObjectsAreBoundByTheirWholeIDAlsoAfterTheRegistryWasEmptied)
{
    struct Case
    {
        const char* name;
        ObjectHandle_t registered;
        ObjectHandle_t sharingLowBits;
    };
    // Each pair agrees in its low 16 bits, as 65536 is 2 to the power of 16: 10 and 65546 share
    // them, and -7 has the low bits 0xFFF9, which is 65529 or 65536 - 7.
    const Case cases[] = {
        {"small ID", 10, 10 + 65536},
        {"large ID", 10 + 65536, 10},
        {"negative ID", -7, 65536 - 7},
    };
    for (const Case& c : cases)
    {
        // Starts each case with an emptied registry, so the later cases register after earlier
        // bindings were dropped. The table is back at its initial size too and must be resized for
        // entry 2 to exist.
        CGUIDataPool::Init();
        CGUIDataPool::Resize(3);
        CGUIDataPool::Register(2, c.registered);
        CValueProbe* pBound = Probe("bound", c.registered);
        CValueProbe* pOther = Probe("other", c.sharingLowBits);
        EXPECT_EQ(pBound->GetDataPoolConnector()->GetObservedEntryCount(), 1u) << c.name;
        EXPECT_EQ(pOther->GetDataPoolConnector()->GetObservedEntryCount(), 0u) << c.name;
    }
}

TEST_F(DataPoolTest, AnUnregisteredObjectNoLongerReceivesTheEntry)
{
    CGUIDataPool::Resize(3);
    Probe("p", 10);
    Probe("q", 11);
    CGUIDataPool::Register(2, 10);
    CGUIDataPool::Register(2, 11);
    CGUIDataPool::Unregister(2, 10);
    m_Log.clear();
    CGUIDataPool::Set(2, CGUIValue(4), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"q 4"}));
}

TEST_F(DataPoolTest, APublishedValueLandsInCellZeroOfEveryBoundEntry)
{
    CGUIDataPool::Resize(4);
    CGUIDataPool::SetMaxSize(3, 2, 1, false);
    // Fills the second column of entry 3 with a value that publishing must not touch, as it writes
    // only cell (0, 0).
    CGUIDataPool::Set(3, CGUIValue(6), 1, 0);
    CValueProbe* pProbe = Probe("p", 10);
    CGUIDataPool::Register(2, 10);
    CGUIDataPool::Register(3, 10);
    CGUIDataPool::DeliverChanges();
    // The qualified name calls the base class version without virtual dispatch, so whatever the
    // probe's own class does with a value plays no part here.
    pProbe->CGUIObject::SetValue(CGUIValue(7));
    EXPECT_EQ(CellAsInt(2), 7);
    EXPECT_EQ(CellAsInt(3, 0, 0), 7);
    EXPECT_EQ(CellAsInt(3, 1, 0), 6);
}

TEST_F(DataPoolTest, ABindingThatPublishesBackDoesNotOscillate)
{
    CGUIDataPool::Resize(3);
    // The third argument makes the probe publish back what it receives. The entry already holds
    // the 4 that returns, so nothing is queued again and the exchange ends after one delivery.
    Probe("p", 10, true);
    CGUIDataPool::Register(2, 10);
    m_Log.clear();
    CGUIDataPool::Set(2, CGUIValue(4), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"p 4"}));
    EXPECT_FALSE(CGUIDataPool::HasPendingChanges());
}

TEST_F(DataPoolTest, UpdateConnectorDeliversTheObservedEntriesInIDOrder)
{
    CGUIDataPool::Resize(5);
    CValueProbe* pProbe = Probe("p", 10);
    // Registered in descending order, so that a delivery in order of registration would give "p 4"
    // first and fail.
    CGUIDataPool::Register(4, 10);
    CGUIDataPool::Register(2, 10);
    CGUIDataPool::Set(2, CGUIValue(2), 0, 0);
    // Entry 3 changes as well but is not bound to the probe, so its value must not appear.
    CGUIDataPool::Set(3, CGUIValue(3), 0, 0);
    CGUIDataPool::Set(4, CGUIValue(4), 0, 0);
    CGUIDataPool::DeliverChanges();
    m_Log.clear();
    CGUIDataPool::UpdateConnector(pProbe->GetDataPoolConnector());
    EXPECT_EQ(m_Log, (EventLog{"p 2", "p 4"}));
}

// --- delivery ------------------------------------------------------------------------------

TEST_F(DataPoolTest, TwoSetsBeforeATurnGiveOneDeliveryWithTheSecondValue)
{
    CGUIDataPool::Resize(3);
    Probe("p", 10);
    Probe("q", 11);
    CGUIDataPool::Register(2, 10);
    CGUIDataPool::Register(2, 11);
    m_Log.clear();
    CGUIDataPool::Set(2, CGUIValue(1), 0, 0);
    CGUIDataPool::Set(2, CGUIValue(2), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"p 2", "q 2"}));
    // The first turn emptied the queue, so this one adds nothing to the two lines already logged.
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log.size(), 2u);
}

TEST_F(DataPoolTest, TheCallbackFollowsTheObserversOnEveryDelivery)
{
    s_pCallbackLog = &m_Log;
    CGUIDataPool::Resize(4);
    Probe("p", 10);
    CGUIDataPool::Register(2, 10);
    CGUIDataPool::SetCallback(2, LogCallback);
    // Entry 3 has a callback but no observer; its callback must run all the same.
    CGUIDataPool::SetCallback(3, LogCallback);
    m_Log.clear();
    CGUIDataPool::Set(2, CGUIValue(1), 0, 0);
    CGUIDataPool::Set(3, CGUIValue(1), 0, 0);
    CGUIDataPool::DeliverChanges();
    CGUIDataPool::Set(2, CGUIValue(2), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"p 1", "callback 2", "callback 3", "p 2", "callback 2"}));
}

// Every mend of the delivery walk: what observers do to the entry being
// delivered, to other observers and to the queue.
TEST_F(DataPoolTest, AnObserverThatDeletesTheEntryBeingDeliveredEndsItsDelivery)
{
    s_pCallbackLog = &m_Log;
    CGUIDataPool::Resize(4);
    CValueProbe* pFirst = Probe("p", 10);
    Probe("q", 11);
    CGUIDataPool::Register(3, 10);
    CGUIDataPool::Register(3, 11);
    CGUIDataPool::SetCallback(3, LogCallback);
    // Removes entry 3 from inside its own delivery. The walk must then stop: neither "q" nor the
    // callback may follow, and the connector of the first probe must lose the binding.
    pFirst->m_OnValue = [](const CGUIValue&) { CGUIDataPool::Resize(3); };
    m_Log.clear();
    CGUIDataPool::Set(3, CGUIValue(1), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"p 1"}));
    EXPECT_EQ(pFirst->GetDataPoolConnector()->GetObservedEntryCount(), 0u);
    EXPECT_FALSE(CGUIDataPool::HasPendingChanges());
}

TEST_F(DataPoolTest, AnObserverThatDeletesTheNextObserverKeepsItFromBeingCalled)
{
    CGUIDataPool::Resize(3);
    CValueProbe* pFirst = Probe("p", 10);
    CValueProbe* pSecond = Probe("q", 11);
    Probe("r", 12);
    CGUIDataPool::Register(2, 10);
    CGUIDataPool::Register(2, 11);
    CGUIDataPool::Register(2, 12);
    // Deletes the observer that would be called next. The walk may not hold on to it across the
    // call, yet must still go on to "r".
    pFirst->m_OnValue = [pSecond](const CGUIValue&) { delete pSecond; };
    m_Log.clear();
    CGUIDataPool::Set(2, CGUIValue(1), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"p 1", "r 1"}));
}

TEST_F(DataPoolTest, AnObserverThatResizesTheEntryStillReadsWhatItWasGiven)
{
    CGUIDataPool::Resize(3);
    CGUIDataPool::SetMaxSize(2, 2, 2, false);
    CGUIDataPool::Set(2, CGUIValue(12), 1, 1);
    CGUIDataPool::DeliverChanges();
    auto* pProbe = new CResizingProbe(m_pRoot.get(), 10);
    CGUIDataPool::Register(2, 10);
    pProbe->m_bArmed = true;
    CGUIDataPool::Set(2, CGUIValue(5), 0, 0);
    CGUIDataPool::DeliverChanges();
    // The cell (1, 1) it held, and the extents it was given.
    EXPECT_EQ(pProbe->m_Seen, (std::vector<int>{12, 22}));
    unsigned columns = 0;
    unsigned rows = 0;
    CGUIDataPool::GetMaxSize(2, columns, rows);
    // The pool's own entry did shrink to 1 x 1, which packs to 11, although the probe was still
    // shown 2 x 2.
    EXPECT_EQ(columns * 10 + rows, 11u);
}

TEST_F(DataPoolTest, AnEntryChangedAfterItsDeliveryInAPassArrivesInTheNextTurn)
{
    CGUIDataPool::Resize(4);
    Probe("p", 10);
    CValueProbe* pSecond = Probe("q", 11);
    CGUIDataPool::Register(2, 10);
    CGUIDataPool::Register(3, 11);
    // Entry 2 was queued first and has had its delivery by the time this runs. Its new value 50
    // therefore waits for the next turn instead of extending the current pass.
    pSecond->m_OnValue = [](const CGUIValue&) { CGUIDataPool::Set(2, CGUIValue(50), 0, 0); };
    m_Log.clear();
    CGUIDataPool::Set(2, CGUIValue(1), 0, 0);
    CGUIDataPool::Set(3, CGUIValue(1), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"p 1", "q 1"}));
    EXPECT_TRUE(CGUIDataPool::HasPendingChanges());
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"p 1", "q 1", "p 50"}));
    EXPECT_FALSE(CGUIDataPool::HasPendingChanges());
}

TEST_F(DataPoolTest, AnEntryChangedByItsOwnObserverIsDeliveredOncePerTurn)
{
    CGUIDataPool::Resize(3);
    CValueProbe* pProbe = Probe("p", 10);
    CGUIDataPool::Register(2, 10);
    // Each delivery queues the next higher value: the first turn gives 1 and queues 2, the second
    // gives 2 and queues 3. If a pass delivered an entry again whenever it changed, it would never
    // end.
    pProbe->m_OnValue = [](const CGUIValue& value) { CGUIDataPool::Set(2, CGUIValue(value.ToInt() + 1), 0, 0); };
    m_Log.clear();
    CGUIDataPool::Set(2, CGUIValue(1), 0, 0);
    CGUIDataPool::DeliverChanges();
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"p 1", "p 2"}));
    EXPECT_TRUE(CGUIDataPool::HasPendingChanges());
    // With the handler gone, delivering the queued 3 causes no further change and the queue runs
    // empty.
    pProbe->m_OnValue = nullptr;
    CGUIDataPool::DeliverChanges();
}

TEST_F(DataPoolTest, AnEntryFirstChangedDuringAPassIsDeliveredInThatPass)
{
    CGUIDataPool::Resize(4);
    CValueProbe* pFirst = Probe("p", 10);
    Probe("q", 11);
    CGUIDataPool::Register(2, 10);
    CGUIDataPool::Register(3, 11);
    // Unlike an entry that already had its turn, entry 3 has not been delivered in this pass, so
    // its change still joins it.
    pFirst->m_OnValue = [](const CGUIValue&) { CGUIDataPool::Set(3, CGUIValue(30), 0, 0); };
    m_Log.clear();
    CGUIDataPool::Set(2, CGUIValue(1), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"p 1", "q 30"}));
    EXPECT_FALSE(CGUIDataPool::HasPendingChanges());
}

TEST_F(DataPoolTest, AnEchoOfTheDeliveredValueDoesNotOverwriteANewerOne)
{
    CGUIDataPool::Resize(3);
    CValueProbe* pProbe = Probe("p", 10, true);
    CGUIDataPool::Register(2, 10);
    // Another writer changes the entry while the probe still works on the
    // value it was given, which it then publishes back.
    pProbe->m_OnValue = [pProbe](const CGUIValue&) {
        pProbe->m_OnValue = nullptr;
        // Runs while 1 is being delivered, before the probe publishes that 1 back. The echo
        // differs from the 99 now stored, so comparing it with the current cell would not be
        // enough to drop it.
        CGUIDataPool::Set(2, CGUIValue(99), 0, 0);
    };
    m_Log.clear();
    CGUIDataPool::Set(2, CGUIValue(1), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(CellAsInt(2), 99);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(m_Log, (EventLog{"p 1", "p 99"}));
}

TEST_F(DataPoolTest, ObserversMayUseEveryOperationDuringTheDelivery)
{
    CGUIDataPool::Resize(4);
    CValueProbe* pProbe = Probe("p", 10);
    Probe("q", 11);
    CGUIDataPool::Register(2, 10);
    std::vector<int> seen;
    pProbe->m_OnValue = [&seen, pProbe](const CGUIValue&) {
        pProbe->m_OnValue = nullptr;
        CGUIValue value;
        CGUIDataPool::Get(2, value, 0, 0);
        seen.push_back(value.ToInt());
        CGUIDataPool::Set(3, CGUIValue(3), 0, 0);
        CGUIDataPool::SetMaxSize(3, 2, 2, true);
        unsigned columns = 0;
        unsigned rows = 0;
        CGUIDataPool::GetMaxSize(3, columns, rows);
        seen.push_back(int(columns * 10 + rows));
        seen.push_back(CGUIDataPool::AddEntry());
        CGUIDataPool::Register(3, 11);
        CGUIDataPool::UpdateConnector(pProbe->GetDataPoolConnector());
        seen.push_back(CGUIDataPool::HasPendingChanges() ? 1 : 0);
    };
    m_Log.clear();
    CGUIDataPool::Set(2, CGUIValue(7), 0, 0);
    CGUIDataPool::DeliverChanges();
    EXPECT_EQ(seen, (std::vector<int>{7, 22, 4, 1}));
    // The first "p 7" is the delivery that starts the handler. Within it, Register gives "q 3" and
    // UpdateConnector gives the second "p 7"; the last "q 3" is the queued change of entry 3,
    // delivered later in the same pass.
    EXPECT_EQ(m_Log, (EventLog{"p 7", "q 3", "p 7", "q 3"}));
}

// --- main loop -----------------------------------------------------------------------------

TEST_F(DataPoolTest, TheMainLoopDeliversInItsTurnAndDoesNotWaitWhileChangesArePending)
{
    CGUIDataPool::Resize(3);
    CValueProbe* pProbe = Probe("p", 10);
    CGUIDataPool::Register(2, 10);
    pProbe->m_OnValue = [](const CGUIValue& value) {
        // Stops the chain at 2, so exactly one change is left pending after the first turn and
        // none after the second.
        if (value.ToInt() < 2)
            CGUIDataPool::Set(2, CGUIValue(value.ToInt() + 1), 0, 0);
    };
    m_Log.clear();
    CGUIDataPool::Set(2, CGUIValue(1), 0, 0);
    m_pRoot->RunOnce();
    EXPECT_EQ(m_Log, (EventLog{"p 1"}));
    // A timeout of zero keeps the loop from sleeping on the change that the handler queued during
    // the turn.
    EXPECT_EQ(CGUI::GetCurrentTimeout(), 0u);
    m_pRoot->RunOnce();
    EXPECT_EQ(m_Log, (EventLog{"p 1", "p 2"}));
    EXPECT_GT(CGUI::GetCurrentTimeout(), 0u);
}

TEST_F(DataPoolTest, AChangeWakesTheRunningLoopEveryTime)
{
    CGUIDataPool::Resize(3);
    CGUIDataPool::Set(2, CGUIValue(1), 0, 0);
    // No turn of the loop has run yet, so the change is only queued and nothing is woken. The
    // counts below are cumulative.
    EXPECT_EQ(m_pMedia->m_WakeCalls, 0);
    m_pRoot->RunOnce();
    CGUIDataPool::Set(2, CGUIValue(2), 0, 0);
    EXPECT_EQ(m_pMedia->m_WakeCalls, 1);
    // Queued already: the wake-up is repeated all the same.
    CGUIDataPool::Set(2, CGUIValue(3), 0, 0);
    EXPECT_EQ(m_pMedia->m_WakeCalls, 2);
    // An equal value changes nothing and wakes nobody.
    CGUIDataPool::Set(2, CGUIValue(3), 0, 0);
    EXPECT_EQ(m_pMedia->m_WakeCalls, 2);
}

TEST_F(DataPoolTest, ValuesSetFromAnotherThreadWhileTheLoopRunsAllArriveWithTheirLastValue)
{
    CGUIDataPool::Resize(4);
    CValueProbe* pFirst = Probe("p", 10);
    // This probe publishes back from the loop's thread while the writer sets the same entry, so a
    // late echo could overwrite a newer value if it were not held back.
    CValueProbe* pSecond = Probe("q", 11, true);
    CGUIDataPool::Register(2, 10);
    CGUIDataPool::Register(3, 11);
    CGUIDataPool::SetMaxSize(3, 2, 1, false);
    constexpr int LAST = 3000;
    // Made before the writer starts, so that neither thread creates them.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler();
    CGUIComponentRegistry::GetInstance()->GetTimer();

    std::thread writer([] {
        for (int i = 1; i <= LAST; ++i)
        {
            CGUIDataPool::Set(2, CGUIValue(i), 0, 0);
            CGUIDataPool::Set(3, CGUIValue(i), 0, 0);
            CGUIDataPool::Set(3, CGUIValue(-i), 1, 0);
            // The values read are not used; the calls make the writer's reads overlap with
            // deliveries in the loop's thread.
            CGUIValue value;
            CGUIDataPool::Get(3, value, 1, 0);
            unsigned columns = 0;
            unsigned rows = 0;
            CGUIDataPool::GetMaxSize(3, columns, rows);
        }
        // Comes after the last Set, so the loop is told to quit only once every value has been
        // handed to the pool.
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
            NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()));
    });
    m_pRoot->Run();
    // A std::thread must be joined before it is destroyed, or the program terminates.
    writer.join();

    // Every delivery brings the newest value, so the values only grow.
    for (const CValueProbe* pProbe : {pFirst, pSecond})
    {
        ASSERT_FALSE(pProbe->m_Values.empty());
        // Intermediate values may be merged when the writer is faster than the loop, but the last
        // one must arrive.
        EXPECT_EQ(pProbe->m_Values.back(), LAST);
        // Equal neighbours are allowed: setting cell (1, 0) also queues entry 3, so the same value
        // of cell (0, 0) can be delivered twice.
        for (size_t i = 1; i < pProbe->m_Values.size(); ++i)
            ASSERT_LE(pProbe->m_Values[i - 1], pProbe->m_Values[i]) << i;
    }
    EXPECT_EQ(CellAsInt(3, 1, 0), -LAST);
    EXPECT_FALSE(CGUIDataPool::HasPendingChanges());
}
