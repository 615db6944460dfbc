#ifndef CGUIEVENTHANDLER_H
#define CGUIEVENTHANDLER_H

#include "Qo_TListDoubleLinked.h"

class CGUIBehaviour;
class CGUICompositeObject;
class CGUIEvent;
class CGUIObject;

// Turns each input event into calls of the event callbacks of objects and
// their behaviours, and holds the program's interaction state: the focussed,
// highlighted, pressed and dragged objects, the object under the pointer, the
// press and click times for long and double clicks, and the stack of modal
// dialogs that restricts input. Objects ask it for their input state and tell
// it when they go away. GUI thread only.
class CGUIEventHandler
{
public:
    static const unsigned DOUBLE_CLICK_TIME = 300;
    static const unsigned LONG_CLICK_TIME = 1000;
    // A wheel event whose modifiers are exactly this value is horizontal.
    static const int HORIZONTAL_WHEEL_MODIFIERS = 1;

    // Creates the handler and stores it in the component registry.
    static void CreateInstance();

    CGUIEventHandler();
    CGUIEventHandler(const CGUIEventHandler&) = delete;
    CGUIEventHandler& operator=(const CGUIEventHandler&) = delete;
    ~CGUIEventHandler();

    // The main loop's dispatch of one turn's event (null when the turn has
    // none): the focus chain first, then the object under the pointer, each
    // time the behaviour before the object before its parents.
    void HandleEvent(CGUIEvent* pEvent);
    // Milliseconds until the handler needs a turn (the long click of a held
    // button); 1000 while nothing is due.
    unsigned GetNextDueTime() const;

    // Gives the keyboard focus to the object (null = none), telling the old
    // and the new object and their ancestors. Checks nothing: objects ask
    // through CGUIObject::RequestFocus. A request made while a focus change
    // runs takes effect after it.
    void SetFocus(CGUIObject* pObject);
    void ReleaseFocus() { SetFocus(nullptr); }
    // The object becomes highlighted when it is interactive and accessible;
    // otherwise nothing is.
    void SetHighlightedObject(CGUIObject* pObject);
    // A click delivered from code at the object's centre; true when a
    // callback consumed it.
    bool SimulateClick(CGUIObject* pObject);

    // The last dialog added is the active one; input reaches only it, its
    // subtree and the exemptions.
    void AddModalDialog(CGUICompositeObject* pDialog);
    void RemoveModalDialog(CGUICompositeObject* pDialog);
    CGUICompositeObject* GetTopModalDialog() const;
    void AddModalExemption(CGUICompositeObject* pComposite);
    // The modal check: false for null; with no modal dialog open every
    // object is accessible.
    bool IsObjectAccessible(const CGUIObject* pObject) const;

    // Clears every reference to a dying object.
    void ForgetObject(CGUIObject* pObject);

    // While locked every event is ignored; unlocking drops the pressed object.
    void SetInputLock(bool bLocked);
    bool IsInputLocked() const { return m_bInputLocked; }
    void SetDragThreshold(int iPixels) { m_iDragThreshold = iPixels; }
    int GetDragThreshold() const { return m_iDragThreshold; }

    CGUIObject* GetFocussedObject() const { return m_pFocussedObject; }
    CGUIObject* GetHighlightedObject() const { return m_pHighlightedObject; }
    CGUIObject* GetPressedObject() const { return m_pPressedObject; }
    CGUIObject* GetDragObject() const { return m_pDragObject; }
    CGUIObject* GetObjectUnderPointer() const { return m_pObjectUnderPointer; }
    // The event being dispatched; null outside the dispatch.
    CGUIEvent* GetCurrentEvent() const { return m_pCurrentEvent; }
    // From the right button's press to its release.
    bool IsRightButtonHeld() const { return m_bRightButtonHeld; }
    void GetLastMousePosition(int& iX, int& iY) const;
    bool LastInputWasPointer() const { return m_bLastInputWasPointer; }

private:
    // Which objects of a chain are asked.
    enum Condition_t
    {
        CONDITION_NONE,
        CONDITION_ACCESSIBLE,
        CONDITION_INTERACTIVE
    };

    // The propagation cursor of a walk that a callback interrupted with a
    // walk of its own; kept so the outer walk goes on, and cleared like the
    // cursor when its object dies.
    struct PropagationFrame
    {
        CGUIObject* pSavedCursor;
        PropagationFrame* pOuter;
    };
    class PropagationScope;

    // Offers the callback to each object of the chain from pFrom that meets
    // the condition (behaviour first, then the object) until one consumes
    // it. A callback that deletes its object ends the walk.
    template <typename Callback>
    bool Deliver(CGUIObject* pFrom, Condition_t condition, Callback callback);
    static bool MeetsCondition(CGUIObject* pObject, Condition_t condition);

    void OnKeyDown(const CGUIEvent& event);
    void OnKeyUp(const CGUIEvent& event);
    void OnChar(const CGUIEvent& event);
    void OnButtonDown(const CGUIEvent& event);
    void OnButtonUp(const CGUIEvent& event);
    void OnMouseMove(const CGUIEvent& event);
    void OnWheel(const CGUIEvent& event);
    void OnGesture(const CGUIEvent& event);
    void CheckLongClick();

    // The application object's hit test; null without one.
    static CGUIObject* HitTest(float fX, float fY);
    bool IsInside(const CGUIObject* pObject) const;
    // Shows the object pressed (and the press returns to it).
    void Press(CGUIObject* pObject);
    // Drops the pressed state, repainting the object that showed it.
    void ReleasePressedObject();
    void UpdateDragObject(CGUIObject* pHit);
    bool IsButtonHeld() const { return m_bLeftButtonHeld || m_bRightButtonHeld; }
    static CGUICompositeObject* FindComposite(const Qo_TListDoubleLinked<CGUICompositeObject*>& list,
                                              const CGUIObject* pObject);
    static bool IsInDialog(const CGUIObject* pObject, const CGUICompositeObject* pDialog);
    static unsigned Now();
    static void Invalidate(CGUIObject* pObject);

    CGUIObject* m_pPreviousObjectUnderPointer;
    CGUIObject* m_pFocussedObject;
    CGUIObject* m_pHighlightedObject;
    CGUIObject* m_pPressedObject;
    CGUIObject* m_pPressCandidate;
    CGUIObject* m_pDragObject;
    CGUIObject* m_pObjectUnderPointer;
    Qo_TListDoubleLinked<CGUICompositeObject*> m_ModalDialogs;
    Qo_TListDoubleLinked<CGUICompositeObject*> m_ModalExemptions;
    bool m_bLeftButtonHeld;
    bool m_bRightButtonHeld;
    int m_iLastX;
    int m_iLastY;
    bool m_bLastInputWasPointer;
    bool m_bInputLocked;
    CGUIObject* m_pPropagationCursor;
    PropagationFrame* m_pOuterFrames;
    CGUIEvent* m_pCurrentEvent;
    Qo_TListDoubleLinked<CGUIObject*> m_PendingFocusRequests;
    CGUIObject* m_pFocusNotifyCursor;
    CGUIObject* m_pFocusNotifyPrevious;
    int m_iPressX;
    int m_iPressY;
    int m_iDragThreshold;
    int m_iEventX;
    int m_iEventY;
    float m_fEventX;
    float m_fEventY;
    bool m_bMovedBeyondThreshold;
    unsigned m_uiLastClickTime;
    // Where the press of the last click was.
    int m_iLastClickX;
    int m_iLastClickY;
    unsigned m_uiPressTime;
    bool m_bLongClickDone;
    CGUIObject* m_pLastClickObject;
};

#endif // CGUIEVENTHANDLER_H
