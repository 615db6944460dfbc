/*
 * Holds a grid of values and carries changes between it and the bound objects. A published value
 * enters through OnNotification and Set into m_Grid, and Set queues the entry with the data pool
 * instead of calling observers itself. From BeginDelivery to the matching EndDelivery, reads go to
 * a copy of the grid while Set and SetMaxSize go on working on m_Grid. The two lists record the
 * bindings, so that CopyConnections can repeat them on another entry.
 */
#include "CDataPoolEntry.h"

#include "CDataPoolConnector.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDataPool.h"
#include "CGUITrace.h"
#include "Qo_Semaphore.h"

#include <cstdint>

namespace
{
template <typename T>
bool EntryListContains(const Qo_TListDoubleLinked<T>& list, const T& element)
{
    for (const auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == element)
            return true;
    }
    return false;
}
} // namespace

CDataPoolEntry::CDataPoolEntry(const DataPoolResource_t& dataPoolID)
    : m_DataPoolID(dataPoolID), m_pCallback(nullptr), m_bQueued(false), m_uiDeliveredInPass(0),
      m_uiDeliveryDepth(0)
{
    m_Grid.pCells.reset(new CGUIValue[1]);
    m_Grid.cellCount = 1;
}

CDataPoolEntry::~CDataPoolEntry()
{
    CGUIDataPool::ForgetEntry(this);
    // Done here, while the entry is whole: the subject's own destructor would
    // reach the connectors when this part of the entry is already gone.
    while (m_Connectors.GetCount() > 0)
        RemoveObserver(m_Connectors.GetFirst());
}

void CDataPoolEntry::OnNotification(const CGUIValue& value, const CGUIObject*, unsigned x, unsigned y)
{
    CGUIDataPool::CScopedLock lock(CGUIDataPool::TableSemaphore());
    if (!lock.IsHeld())
        return;
    // An object that is being given this entry publishes what it was shown
    // back: that echo must not overwrite a newer value that another thread
    // wrote meanwhile.
    if (m_pDeliveryView != nullptr && m_pDeliveryView->IndexOf(x, y) < m_pDeliveryView->cellCount)
    {
        // The condition above has ruled out the fallback to the first cell. If the object was
        // shown 5 and publishes 5, the value is dropped even when the table already holds 7; a
        // published 6 goes on to Set.
        const CGUIValue& shown = m_pDeliveryView->CellOrFirst(x, y);
        if (shown.GetType() == value.GetType() && shown == value)
            return;
    }
    Set(value, x, y);
}

void CDataPoolEntry::RemoveSubject(CGUISubject* pSubject)
{
    m_ObservedSubjects.Remove(pSubject);
    CGUIObserver::RemoveSubject(pSubject);
}

void CDataPoolEntry::AddSubject(CGUISubject* pSubject)
{
    // A subject is listed once however often it is added, so CopyConnections registers with it
    // once.
    if (!EntryListContains(m_ObservedSubjects, pSubject))
        m_ObservedSubjects.AddAtEnd(pSubject);
    CGUIObserver::AddSubject(pSubject);
}

void CDataPoolEntry::AttachConnector(CDataPoolConnector* pConnector)
{
    if (!EntryListContains(m_Connectors, pConnector))
        m_Connectors.AddAtEnd(pConnector);
}

void CDataPoolEntry::DetachConnector(CDataPoolConnector* pConnector)
{
    m_Connectors.Remove(pConnector);
}

unsigned CDataPoolEntry::Grid::IndexOf(unsigned x, unsigned y) const
{
    // With 4 columns and 3 rows, (1, 2) gives 1 + 2 x 4 = 9. Only the index is compared, not x by
    // itself, so (5, 0) addresses cell (1, 1). In 32 bits, y = 1073741824 times 4 would wrap to 0.
    const uint64_t index = uint64_t(x) + uint64_t(y) * columns;
    return index < cellCount ? static_cast<unsigned>(index) : cellCount;
}

CGUIValue& CDataPoolEntry::Grid::CellOrFirst(unsigned x, unsigned y) const
{
    const unsigned index = IndexOf(x, y);
    // Index 0 exists at all times: the constructor makes one cell and SetMaxSize refuses zero
    // extents.
    return pCells[index < cellCount ? index : 0];
}

CGUIValue& CDataPoolEntry::Get(unsigned x, unsigned y)
{
    return ReadGrid().CellOrFirst(x, y);
}

void CDataPoolEntry::Set(const CGUIValue& value, unsigned x, unsigned y)
{
    // Beyond the cells this is the first cell, which does no harm: whether it equals the value or
    // not, one of the two checks returns without a change.
    const CGUIValue& current = m_Grid.CellOrFirst(x, y);
    if (current.GetType() == value.GetType() && current == value)
        return;
    const unsigned index = m_Grid.IndexOf(x, y);
    if (index >= m_Grid.cellCount)
        return;
    m_Grid.pCells[index] = value;
    CGUIDataPool::QueueChange(this);
}

void CDataPoolEntry::BeginDelivery()
{
    // The first call sees depth 0 and makes the copy; a nested call sees 1 or more and only
    // counts.
    if (m_uiDeliveryDepth++ > 0)
        return;
    auto pView = std::make_unique<Grid>();
    pView->columns = m_Grid.columns;
    pView->rows = m_Grid.rows;
    pView->pCells.reset(new CGUIValue[m_Grid.cellCount]);
    pView->cellCount = m_Grid.cellCount;
    for (unsigned i = 0; i < m_Grid.cellCount; ++i)
        pView->pCells[i] = m_Grid.pCells[i];
    m_pDeliveryView = std::move(pView);
}

void CDataPoolEntry::EndDelivery()
{
    // After two BeginDelivery calls the first EndDelivery leaves depth 1 and the copy stays. The
    // test for 0 keeps an unmatched call from wrapping the unsigned count.
    if (m_uiDeliveryDepth > 0 && --m_uiDeliveryDepth == 0)
        m_pDeliveryView.reset();
}

void CDataPoolEntry::CopyConnections(CDataPoolEntry& other)
{
    if (&other == this)
        return;
    // Cells and extents are not taken over, and the bindings this entry already has remain, since
    // the loops only add.
    m_DataPoolID = other.m_DataPoolID;
    m_pCallback = other.m_pCallback;
    // Safe walks: each registration also touches the other entry's lists
    // when a connector observes both entries.
    Qo_TSafeIterator<CDataPoolConnector*> connectors;
    for (connectors.IterateFromBegin(other.m_Connectors); connectors.IsValid(); connectors.Next())
        AddObserver(connectors.GetElement());
    Qo_TSafeIterator<CGUISubject*> subjects;
    for (subjects.IterateFromBegin(other.m_ObservedSubjects); subjects.IsValid(); subjects.Next())
        subjects.GetElement()->AddObserver(this);
}

void CDataPoolEntry::GetMaxSize(unsigned& columns, unsigned& rows) const
{
    const Grid& grid = ReadGrid();
    columns = grid.columns;
    rows = grid.rows;
}

void CDataPoolEntry::SetMaxSize(unsigned columns, unsigned rows, bool keepValues)
{
    if (columns == 0 || rows == 0)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "DataPoolEntry::SetMaxSize: Minimum dimension is at least 1/1. Ignored. \n", "", "");
        return;
    }
    // Unchanged extents leave the cells as they are, even when keepValues is false.
    if (columns == m_Grid.columns && rows == m_Grid.rows)
        return;
    // Multiplied in 64 bits: 65536 x 65536 would be 0 in 32 bits and pass the check below.
    const uint64_t cellCount = uint64_t(columns) * rows;
    if (cellCount > UINT32_MAX)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "DataPoolEntry::SetMaxSize: Too many cells. Ignored. \n", "", "");
        return;
    }
    // The new cells are made before anything changes, so a failed allocation
    // leaves the entry as it was.
    std::unique_ptr<CGUIValue[]> pCells(new CGUIValue[cellCount]);
    if (keepValues)
    {
        // Going from 3 x 2 to 2 x 4 keeps two columns and two rows; cell (1, 1) moves from index 4
        // to index 3 because the row length changes.
        const unsigned keptColumns = columns < m_Grid.columns ? columns : m_Grid.columns;
        const unsigned keptRows = rows < m_Grid.rows ? rows : m_Grid.rows;
        for (unsigned y = 0; y < keptRows; ++y)
        {
            for (unsigned x = 0; x < keptColumns; ++x)
                pCells[x + uint64_t(y) * columns] = m_Grid.pCells[x + uint64_t(y) * m_Grid.columns];
        }
    }
    m_Grid.columns = columns;
    m_Grid.rows = rows;
    m_Grid.pCells = std::move(pCells);
    m_Grid.cellCount = static_cast<unsigned>(cellCount);
}
