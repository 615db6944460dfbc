#ifndef CGUISUBJECT_H
#define CGUISUBJECT_H

#include "Qo_TListDoubleLinked.h"

#include <memory>
#include <unordered_map>
#include <vector>

class CGUIObject;
class CGUIObserver;
class CGUIValue;
class Qo_String;

// The publishing side of the framework's observer pattern. The subject lists
// its observers in registration order, without duplicates, and does not own
// them; each observer lists its subjects in turn, so either side may be
// destroyed first without leaving a dangling registration.
//
// A notification walks the list with a safe iterator: an observer may remove
// itself or others, or add observers, while it is being notified. Removed
// observers that were not reached yet are skipped; added ones are appended
// and reached by the same walk.
class CGUISubject
{
public:
    CGUISubject();
    // Tells every observer that this subject is gone; a notification walk that
    // is still running on the subject ends at its next step.
    virtual ~CGUISubject();

    // A copy would list observers that do not list it.
    CGUISubject(const CGUISubject&) = delete;
    CGUISubject& operator=(const CGUISubject&) = delete;

    // Appends the observer unless it is registered already; in both cases the
    // observer is told of this subject. Null is logged and ignored.
    void AddObserver(CGUIObserver* pObserver);
    // Removes the observer if it is registered and in any case tells it to
    // forget this subject (which may delete an observer that deletes itself
    // when unobserved). Null is logged and ignored.
    void RemoveObserver(CGUIObserver* pObserver);

    // The observers in list order, as a copy that later registrations and
    // removals leave as it is.
    std::vector<CGUIObserver*> GetObservers() const;

    // Each calls the matching OnNotification of every observer in list order.
    void NotifyObservers(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y);
    void NotifyObservers(const CGUIObject* pObject);
    void NotifyObservers(const Qo_String& text);
    void NotifyObservers();

private:
    // A dying observer leaves the list without being called back.
    friend class CGUIObserver;
    void ForgetObserver(CGUIObserver* pObserver);

    // Takes the observer off the list (nothing when it is not listed).
    void Unlist(CGUIObserver* pObserver);
    template <class Call>
    void ForEachObserver(Call call);

    using ObserverNode_t = Qo_TListDoubleLinked<CGUIObserver*>::Node;
    Qo_TListDoubleLinked<CGUIObserver*> m_Observers;
    // Every listed observer's node, made once the list grows long: a walk
    // along the list per removal made emptying a long list quadratic (each
    // text of the editor's lists leaves the colour properties' list when it
    // is deleted). Short lists, the most, go without.
    std::unique_ptr<std::unordered_map<const CGUIObserver*, ObserverNode_t*>> m_pIndex;
};

#endif // CGUISUBJECT_H
