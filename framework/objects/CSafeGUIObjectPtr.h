#ifndef CSAFEGUIOBJECTPTR_H
#define CSAFEGUIOBJECTPTR_H

class CGUIObject;

// A pointer to a GUI object that the framework sets to null when the object
// is destroyed, so a holder can test it instead of keeping a dangling one.
// Every live holder of an object stands, by its own address, in one
// process-wide index under that object; the object's destructor takes its
// holders from there (ClearPointersTo). Not locked: holders live on the GUI
// thread.
class CSafeGUIObjectPtr
{
public:
    CSafeGUIObjectPtr();
    CSafeGUIObjectPtr(CGUIObject* pObject);
    // A copy is a holder of its own, registered like any new one.
    CSafeGUIObjectPtr(const CSafeGUIObjectPtr& other);
    // Assigning moves the registration to the new object.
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
    // Into and out of the index under the object pointed to (nothing for null).
    void Attach();
    void Detach();
    void Point(CGUIObject* pObject);

    CGUIObject* m_pObject;
};

#endif // CSAFEGUIOBJECTPTR_H
