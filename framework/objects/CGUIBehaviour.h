#ifndef CGUIBEHAVIOUR_H
#define CGUIBEHAVIOUR_H

#include "CGUIStreamableObject.h"
#include "DataPoolResource_t.h"

class CGUIEvent;
class CGUIObject;

// The event-callback interface that objects and their behaviours share, so
// both answer the same callbacks at the same places of their tables. The
// event handler offers each callback to an object's behaviour first and then
// to the object. A callback returns true when it consumed the event; the base
// versions consume nothing and do nothing.
class CGUIBehaviour : public CGUIStreamableObject
{
public:
    CGUIBehaviour() = default;
    CGUIBehaviour(const CGUIBehaviour& other) = default;
    CGUIBehaviour& operator=(const CGUIBehaviour& other) = default;
    ~CGUIBehaviour() override = default;

    virtual bool DoClick(const float& fX, const float& fY);
    virtual bool DoLongClick(const float& fX, const float& fY);
    virtual bool DoDoubleClick(const float& fX, const float& fY);
    virtual bool DoButtonDown(const float& fX, const float& fY);
    virtual bool DoButtonUp(const float& fX, const float& fY);
    virtual bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY);
    virtual bool DoDragEnd(const float& fX, const float& fY);
    virtual bool DoMouseEnter(const float& fX, const float& fY);
    virtual bool DoMouseLeave(const float& fX, const float& fY);
    virtual bool DoMouseMove(const float& fX, const float& fY);
    virtual bool FocusPrevious(CGUIObject* pFromChild, const bool& bContinue);
    virtual bool FocusNext(CGUIObject* pFromChild, const bool& bContinue);
    virtual void GetFocus();
    virtual void LoseFocus();
    virtual bool DoDecrease();
    virtual bool DoIncrease();
    virtual bool DoKeyDown(const int& iKey, const int& iModifiers);
    virtual bool DoKeyUp(const int& iKey, const int& iModifiers);
    virtual bool DoChar(const int& iChar, const int& iKey, const int& iModifiers);
    virtual bool DoMouseWheel(const float& fX, const float& fY, const float& fDelta, const bool& bHorizontal);
    virtual bool DoUserEvent(const CGUIEvent& event);
    virtual bool DoScale(const float& fScaleDelta);
    virtual void OnCreate();
    virtual void OnDelete();
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnDataPoolChange(const DataPoolResource_t& dataPoolID);
};

#endif // CGUIBEHAVIOUR_H
