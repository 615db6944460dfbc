#ifndef SELECTIONSUBJECT_H
#define SELECTIONSUBJECT_H

#include "Qo_TListDoubleLinked.h"

class CGUIObject;

namespace qev
{
class SelectionObserver;

// The set of selected objects of one place of the editor (hierarchy,
// selection pane, animation editor) and the observers to tell when it
// changes. Neither the objects nor the observers are owned: whoever deletes
// a selected object takes it out of the selection first. GUI thread only.
class SelectionSubject
{
public:
    SelectionSubject() = default;
    SelectionSubject(const SelectionSubject&) = delete;
    SelectionSubject& operator=(const SelectionSubject&) = delete;

    // Appends the observer unless it is null or registered already; silent.
    void AddSelectionObserver(SelectionObserver* pObserver);
    // For an observer that goes before the subject; never while notifying.
    void RemoveSelectionObserver(SelectionObserver* pObserver);
    // Makes the object the only selected one and notifies once; nothing when
    // it is the only one already. Null is logged and changes nothing.
    void SetSingleSelection(CGUIObject* pObject);
    // False, silently, for null and for an object selected already.
    bool AddToSelection(CGUIObject* pObject);
    // False, silently, for an object that is not selected.
    bool RemoveFromSelection(CGUIObject* pObject);
    // An empty selection stays silent whatever the flag says.
    void ClearSelection(bool bNotify);
    // Copies the list exactly, duplicates included, without notification.
    void SetSelection(const Qo_TListDoubleLinked<CGUIObject*>& selection);
    // True unless a selected composite is an ancestor of the object; a
    // selected composite is outside its own selection. True for null.
    // A selected pIgnored counts as not selected here.
    bool IsOutsideSelection(const CGUIObject* pObject, const CGUIObject* pIgnored = nullptr) const;
    // Tells every observer in registration order.
    void NotifyObservers();

    // In selection order.
    const Qo_TListDoubleLinked<CGUIObject*>& GetSelection() const { return m_Selection; }

private:
    bool IsSelected(CGUIObject* pObject) const;

    Qo_TListDoubleLinked<SelectionObserver*> m_Observers;
    Qo_TListDoubleLinked<CGUIObject*> m_Selection;
};

} // namespace qev

#endif
