#ifndef CDATAPOOLCONNECTOR_H
#define CDATAPOOLCONNECTOR_H

#include "CGUIObserver.h"
#include "CGUISubject.h"
#include "Qo_TListDoubleLinked.h"

class CDataPoolEntry;
class CGUIObject;

// The link between one GUI object and the data-pool entries bound to it. As
// an observer it receives the entries' changes and hands them to its object;
// as a subject it is observed by those entries, so a value that the object
// publishes reaches every bound entry. One per object, created on first use
// and deleted with the object; the data pool makes and ends the bindings.
class CDataPoolConnector : public CGUIObserver, public CGUISubject
{
public:
    explicit CDataPoolConnector(CGUIObject* pTarget);
    // Unbinds from every entry it still observes, so that no entry keeps
    // delivering to it.
    ~CDataPoolConnector() override;

    using CGUIObserver::OnNotification;

    // Keep the entries this connector observes, for the delivery walk of
    // each entry and for the data pool's UpdateConnector.
    void RemoveSubject(CGUISubject* pSubject) override;
    void AddSubject(CGUISubject* pSubject) override;

    // A bound entry changed: the target object gets it.
    virtual void OnDataPoolEntryChanged(CDataPoolEntry& entry);

    CGUIObject* GetTarget() const { return m_pTarget; }

    // Whether the entry's subject has this connector among its observers.
    bool IsObserving(const CDataPoolEntry* pEntry) const;
    unsigned GetObservedEntryCount() const { return m_ObservedEntries.GetCount(); }

private:
    CGUIObject* m_pTarget;
    // Only live entries are listed: an entry unbinds its connectors before
    // it is destroyed.
    Qo_TListDoubleLinked<CDataPoolEntry*> m_ObservedEntries;
};

#endif // CDATAPOOLCONNECTOR_H
