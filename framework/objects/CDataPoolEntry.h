#ifndef CDATAPOOLENTRY_H
#define CDATAPOOLENTRY_H

#include "CGUIObserver.h"
#include "CGUISubject.h"
#include "CGUIValue.h"
#include "DataPoolResource_t.h"

// One entry of the data pool: a grid of values under a data-pool ID. Its
// subject side is observed by the connectors of the bound objects, its
// observer side observes those connectors. So far it holds its ID and a
// single cell with the access to it; the grid sizes, the change queue and
// the value notifications are not here yet.
class CDataPoolEntry : public CGUIObserver, public CGUISubject
{
public:
    explicit CDataPoolEntry(const DataPoolResource_t& dataPoolID);
    ~CDataPoolEntry() override;

    using CGUIObserver::OnNotification;

    // The cell at (x, y); the first cell for a position outside the grid.
    CGUIValue& Get(unsigned x, unsigned y);
    DataPoolResource_t GetDataPoolID() const { return m_DataPoolID; }

private:
    CGUIValue m_Cell;
    DataPoolResource_t m_DataPoolID;
};

#endif // CDATAPOOLENTRY_H
