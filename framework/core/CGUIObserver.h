#ifndef CGUIOBSERVER_H
#define CGUIOBSERVER_H

#include "Qo_TListDoubleLinked.h"

class CGUIObject;
class CGUISubject;
class CGUIValue;
class Qo_String;

// The receiving side of the framework's observer pattern. The observer keeps
// the subjects it is registered with, newest first and without duplicates, so
// that its destruction can take it off every subject's list. A subclass that
// sets m_bDeleteWhenUnobserved in its constructor ends its own life when its
// last subject leaves it; such an observer must live on the heap.
class CGUIObserver
{
public:
    CGUIObserver();
    // Leaves every subject's list without calling anything back.
    virtual ~CGUIObserver();

    // A copy would list subjects that do not list it.
    CGUIObserver(const CGUIObserver&) = delete;
    CGUIObserver& operator=(const CGUIObserver&) = delete;

    // A value was published; x and y address a cell of a data-pool entry
    // (column and row, 0 and 0 for a single value).
    virtual void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y);
    // An object announces itself or a change of itself.
    virtual void OnNotification(const CGUIObject* pObject);
    // A text was published.
    virtual void OnNotification(const Qo_String& text);
    // A change without data.
    virtual void OnNotification();

    // Drops the subject (nothing when absent). An observer that deletes itself
    // when unobserved is deleted here once no subject is left, also when the
    // subject was not in the list: callers must not touch it afterwards.
    virtual void RemoveSubject(CGUISubject* pSubject);
    // Puts the subject at the front unless it is listed already.
    virtual void AddSubject(CGUISubject* pSubject);
    // Whether the subject is listed: a subject lists this observer exactly
    // when this observer lists the subject. An observer watches few subjects,
    // a subject may have thousands of observers (every text of the editor's
    // lists watches the colour properties).
    bool ObservesSubject(const CGUISubject* pSubject) const;

protected:
    bool m_bDeleteWhenUnobserved;

private:
    Qo_TListDoubleLinked<CGUISubject*> m_Subjects;
};

#endif // CGUIOBSERVER_H
