#ifndef CGUIEVENTHANDLER_H
#define CGUIEVENTHANDLER_H

#include "Qo_TListDoubleLinked.h"

class CGUIEvent;
class CGUIObject;

// The holder of the program's interaction state: the focussed, highlighted,
// pressed and dragged objects and the stack of modal dialogs that restricts
// input. Objects ask it for their input state and tell it when they go away.
// So far it holds that state with the focus change, the highlight and the
// forgetting of objects; the dispatch of input events and the modal dialogs
// are not here yet, so every object passes the modal check.
class CGUIEventHandler
{
public:
    // Creates the handler and stores it in the component registry.
    static void CreateInstance();

    CGUIEventHandler();
    CGUIEventHandler(const CGUIEventHandler&) = delete;
    CGUIEventHandler& operator=(const CGUIEventHandler&) = delete;
    ~CGUIEventHandler();

    // Gives the keyboard focus to the object (null = none), telling the old
    // and the new object and their ancestors. Checks nothing: objects ask
    // through CGUIObject::RequestFocus. A request made while a focus change
    // runs takes effect after it.
    void SetFocus(CGUIObject* pObject);
    void ReleaseFocus() { SetFocus(nullptr); }
    // The object becomes highlighted when it is interactive and accessible;
    // otherwise nothing is.
    void SetHighlightedObject(CGUIObject* pObject);

    CGUIObject* GetFocussedObject() const { return m_pFocussedObject; }
    CGUIObject* GetHighlightedObject() const { return m_pHighlightedObject; }
    CGUIObject* GetPressedObject() const { return m_pPressedObject; }
    CGUIObject* GetDragObject() const { return m_pDragObject; }
    CGUIObject* GetObjectUnderPointer() const { return m_pObjectUnderPointer; }

    // The modal check: false for null; with no modal dialog open every
    // object is accessible.
    bool IsObjectAccessible(const CGUIObject* pObject) const;

    // Clears every reference to a dying object.
    void ForgetObject(CGUIObject* pObject);

    // The main loop's dispatch of one turn's event (null when the turn has
    // none). So far it routes nothing.
    void HandleEvent(CGUIEvent* pEvent);
    // Milliseconds until the handler needs a turn; 1000 while nothing is due.
    unsigned GetNextDueTime() const;

private:
    // Drops the pressed state, repainting the object that showed it.
    void ReleasePressedObject();
    static void Invalidate(CGUIObject* pObject);

    CGUIObject* m_pPreviousObjectUnderPointer;
    CGUIObject* m_pFocussedObject;
    CGUIObject* m_pHighlightedObject;
    CGUIObject* m_pPressedObject;
    CGUIObject* m_pPressCandidate;
    CGUIObject* m_pDragObject;
    CGUIObject* m_pObjectUnderPointer;
    CGUIObject* m_pPropagationCursor;
    Qo_TListDoubleLinked<CGUIObject*> m_PendingFocusRequests;
    CGUIObject* m_pFocusNotifyCursor;
    CGUIObject* m_pFocusNotifyPrevious;
    CGUIObject* m_pLastClickObject;
};

#endif // CGUIEVENTHANDLER_H
