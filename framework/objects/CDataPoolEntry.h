#ifndef CDATAPOOLENTRY_H
#define CDATAPOOLENTRY_H

#include "CGUIObserver.h"
#include "CGUISubject.h"
#include "CGUIValue.h"
#include "DataPoolResource_t.h"
#include "Qo_TListDoubleLinked.h"

#include <memory>

class CDataPoolConnector;

// One entry of the data pool: a grid of values under a data-pool ID. Its
// subject side is observed by the connectors of the bound objects, which the
// main loop's delivery calls; its observer side observes those connectors'
// subjects, so a value an object publishes lands in the entry's cell (0, 0).
//
// The entry takes no lock of its own: the data pool's table lock guards its
// cells, and every caller of Set, Get and SetMaxSize holds it (the value
// notification takes it itself).
class CDataPoolEntry : public CGUIObserver, public CGUISubject
{
public:
    // Called after the observers on every delivery of the entry.
    typedef void (*Callback_t)(CDataPoolEntry* pEntry);

    // One column, one row, one INT 0 cell, no callback.
    explicit CDataPoolEntry(const DataPoolResource_t& dataPoolID);
    // Leaves the change queue and unbinds every connector first, so that
    // neither the delivery nor a connector is left with the dying entry.
    ~CDataPoolEntry() override;

    // A bound object published a value: it goes into cell (x, y) under the
    // table lock.
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    using CGUIObserver::OnNotification;

    // Keep the list of observed subjects that CopyConnections hands on.
    void RemoveSubject(CGUISubject* pSubject) override;
    void AddSubject(CGUISubject* pSubject) override;

    // The cell at index x + y x columns; the first cell for an index beyond
    // the cells. While the entry is being delivered, the GUI thread reads the
    // copy taken under the table lock when the delivery began, so a writer on
    // another thread or a resize never changes what an observer holds.
    virtual CGUIValue& Get(unsigned x, unsigned y);
    // Assigns the cell and queues the entry for delivery, unless the cell
    // holds an equal value of the same kind; an index beyond the cells
    // changes nothing. Works on the table's cells, never on a delivery copy.
    virtual void Set(const CGUIValue& value, unsigned x, unsigned y);
    // Takes the other entry's ID and callback and its bindings in both
    // directions.
    virtual void CopyConnections(CDataPoolEntry& other);

    // New extents with INT 0 cells; keepValues keeps the overlapping cells at
    // their (x, y). A zero extent is logged and ignored. Queues nothing.
    void SetMaxSize(unsigned columns, unsigned rows, bool keepValues);
    // The extents of what Get reads.
    void GetMaxSize(unsigned& columns, unsigned& rows) const;

    DataPoolResource_t GetDataPoolID() const { return m_DataPoolID; }
    void SetCallback(Callback_t pCallback) { m_pCallback = pCallback; }
    Callback_t GetCallback() const { return m_pCallback; }

    // The connectors observing this entry, in the order they were bound; the
    // delivery walks it with a safe iterator.
    Qo_TListDoubleLinked<CDataPoolConnector*>& GetConnectors() { return m_Connectors; }

private:
    friend class CDataPoolConnector;
    friend class CGUIDataPool;

    // A connector started or stopped observing this entry's subject.
    void AttachConnector(CDataPoolConnector* pConnector);
    void DetachConnector(CDataPoolConnector* pConnector);

    // Extents and cells, cell (x, y) at index x + y x columns.
    struct Grid
    {
        unsigned columns = 1;
        unsigned rows = 1;
        std::unique_ptr<CGUIValue[]> pCells;
        unsigned cellCount = 0;

        // The cell index, or the cell count when (x, y) lies beyond the
        // cells; computed wide so that no large coordinate wraps back into
        // the grid.
        unsigned IndexOf(unsigned x, unsigned y) const;
        CGUIValue& CellOrFirst(unsigned x, unsigned y) const;
    };

    // The grid Get reads: the delivery copy while there is one.
    const Grid& ReadGrid() const { return m_pDeliveryView ? *m_pDeliveryView : m_Grid; }

    // A delivery of this entry begins (caller holds the table lock) or ends
    // (GUI thread). Nested deliveries share the outermost one's copy.
    void BeginDelivery();
    void EndDelivery();

    // Under the table lock.
    Grid m_Grid;
    DataPoolResource_t m_DataPoolID;
    Callback_t m_pCallback;

    Qo_TListDoubleLinked<CDataPoolConnector*> m_Connectors;
    Qo_TListDoubleLinked<CGUISubject*> m_ObservedSubjects;

    // The change queue's bookkeeping, read and written under the
    // notification lock only: whether the entry waits in the queue, and the
    // delivery pass that last delivered it.
    bool m_bQueued;
    unsigned m_uiDeliveredInPass;

    // GUI thread only: the copy of the cells that a delivery in progress
    // shows, and how many deliveries of this entry are nested.
    std::unique_ptr<Grid> m_pDeliveryView;
    unsigned m_uiDeliveryDepth;
};

#endif // CDATAPOOLENTRY_H
