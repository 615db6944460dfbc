/*
 * Keeps an ordered list of selected objects and a list of observers, and tells the observers once
 * an edit has altered the selection. The edits that take a single object check the current list
 * first, so a call without effect sends no notification. SetSelection replaces the list silently,
 * so its caller has to call NotifyObservers when observers should see the result.
 */
#include "SelectionSubject.h"

#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUITrace.h"
#include "Qo_TIterator.h"
#include "SelectionObserver.h"

namespace
{
template <typename T>
bool ListHolds(const Qo_TListDoubleLinked<T>& list, const T& element)
{
    Qo_TIterator<T> it;
    for (it.IterateFromBegin(list); it.IsValid(); it.Next())
        if (it.GetElement() == element)
            return true;
    return false;
}
} // namespace

void qev::SelectionSubject::AddSelectionObserver(SelectionObserver* pObserver)
{
    if (pObserver != nullptr && !ListHolds(m_Observers, pObserver))
        m_Observers.AddAtEnd(pObserver);
}

void qev::SelectionSubject::RemoveSelectionObserver(SelectionObserver* pObserver)
{
    m_Observers.Remove(pObserver);
}

void qev::SelectionSubject::SetSingleSelection(CGUIObject* pObject)
{
    if (pObject == nullptr)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "SelectionSubject::SetSingleSelection: Invalid object pointer.\n", "", "");
        return;
    }
    // The count is tested first, so GetFirst is asked only of a list with one element. With A and
    // B selected, passing A still goes on, leaves A alone and notifies.
    if (m_Selection.GetCount() == 1 && m_Selection.GetFirst() == pObject)
        return;
    m_Selection.RemoveAll();
    m_Selection.AddAtEnd(pObject);
    NotifyObservers();
}

bool qev::SelectionSubject::AddToSelection(CGUIObject* pObject)
{
    if (pObject == nullptr || IsSelected(pObject))
        return false;
    m_Selection.AddAtEnd(pObject);
    NotifyObservers();
    return true;
}

bool qev::SelectionSubject::RemoveFromSelection(CGUIObject* pObject)
{
    // The result of Remove doubles as the membership test, so no separate search is needed.
    if (pObject == nullptr || !m_Selection.Remove(pObject))
        return false;
    NotifyObservers();
    return true;
}

void qev::SelectionSubject::ClearSelection(bool bNotify)
{
    if (m_Selection.GetCount() == 0)
        return;
    m_Selection.RemoveAll();
    if (bNotify)
        NotifyObservers();
}

void qev::SelectionSubject::SetSelection(const Qo_TListDoubleLinked<CGUIObject*>& selection)
{
    // Given its own list, RemoveAll would empty the source before it could be copied.
    if (&selection == &m_Selection)
        return;
    m_Selection.RemoveAll();
    Qo_TIterator<CGUIObject*> it;
    for (it.IterateFromBegin(selection); it.IsValid(); it.Next())
        m_Selection.AddAtEnd(it.GetElement());
}

bool qev::SelectionSubject::IsOutsideSelection(const CGUIObject* pObject, const CGUIObject* pIgnored) const
{
    if (pObject == nullptr)
        return true;
    Qo_TIterator<CGUIObject*> it;
    // With a group G selected that contains button B, B yields false; passing G as pIgnored yields
    // true, unless another selected object is also an ancestor of B.
    for (it.IterateFromBegin(m_Selection); it.IsValid(); it.Next())
        if (it.GetElement() != pIgnored && CGUIObject::IsDescendantOf(pObject, it.GetElement()))
            return false;
    return true;
}

void qev::SelectionSubject::NotifyObservers()
{
    Qo_TIterator<SelectionObserver*> it;
    for (it.IterateFromBegin(m_Observers); it.IsValid(); it.Next())
        it.GetElement()->SelectionChanged(this);
}

bool qev::SelectionSubject::IsSelected(CGUIObject* pObject) const
{
    return ListHolds(m_Selection, pObject);
}
