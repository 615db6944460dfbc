#ifndef CSAFEGUIOBJECTPTR_H
#define CSAFEGUIOBJECTPTR_H

class CGUIObject;

// A pointer to a GUI object that the framework sets to null when the object
// is destroyed, so a holder can test it instead of keeping a dangling one.
// Every live holder stands, by its own address, in one process-wide list;
// the object's destructor walks it (ClearPointersTo). Not locked: holders
// live on the GUI thread.
class CSafeGUIObjectPtr
{
public:
    CSafeGUIObjectPtr();
    CSafeGUIObjectPtr(CGUIObject* pObject);
    // A copy is a holder of its own, registered like any new one.
    CSafeGUIObjectPtr(const CSafeGUIObjectPtr& other);
    // Assigning only stores the pointer; the registration stays.
    CSafeGUIObjectPtr& operator=(const CSafeGUIObjectPtr& other);
    CSafeGUIObjectPtr& operator=(CGUIObject* pObject);
    ~CSafeGUIObjectPtr();

    CGUIObject* Get() const { return m_pObject; }
    operator CGUIObject*() const { return m_pObject; }
    CGUIObject* operator->() const { return m_pObject; }

    // Sets every holder that points to the object to null; the holders stay
    // registered and can take a new object.
    static void ClearPointersTo(const CGUIObject* pObject);

private:
    CGUIObject* m_pObject;
};

#endif // CSAFEGUIOBJECTPTR_H
