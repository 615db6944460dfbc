#ifndef CDATAPOOLCONNECTOR_H
#define CDATAPOOLCONNECTOR_H

#include "CGUIObserver.h"
#include "CGUISubject.h"

class CDataPoolEntry;
class CGUIObject;

// The link between one GUI object and the data-pool entries bound to it. As
// an observer it receives the entries' changes and hands them to its object;
// as a subject it is observed by those entries, so a value that the object
// publishes reaches every bound entry. One per object, created on first use
// and deleted with the object. So far it holds the target and the delivery;
// the binding itself is made by the data pool.
class CDataPoolConnector : public CGUIObserver, public CGUISubject
{
public:
    explicit CDataPoolConnector(CGUIObject* pTarget);
    ~CDataPoolConnector() override;

    using CGUIObserver::OnNotification;

    // A bound entry changed: the target object gets it.
    virtual void OnDataPoolEntryChanged(CDataPoolEntry& entry);

    CGUIObject* GetTarget() const { return m_pTarget; }

private:
    CGUIObject* m_pTarget;
};

#endif // CDATAPOOLCONNECTOR_H
