#ifndef TABFOCUSINGBHVR_H
#define TABFOCUSINGBHVR_H

#include "CGUIBehaviourDecorator.h"
#include "Qo_TListDoubleLinked.h"
#include "ObjectHandle_t.h"
#include "Qo_Types.h"

namespace qev
{

// The keyboard of a modal editor dialog, attached to its window: Tab and
// Shift+Tab walk the focus along the dialog's tab order (wrapping at both
// ends and passing over controls that cannot take the focus), Escape clicks
// the cancel object, the action key the confirm object and Space the
// focussed object.
class TabFocusingBHVR : public CGUIBehaviourDecorator
{
public:
    // 0 for either ID: that key clicks nothing.
    TabFocusingBHVR(const Qo_Int32& cancelObjectID, const Qo_Int32& confirmObjectID);
    ~TabFocusingBHVR() override;

    // Answers only while the event handler dispatches an event.
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    bool FocusNext(CGUIObject* pFromChild, const bool& bContinue) override;
    bool FocusPrevious(CGUIObject* pFromChild, const bool& bContinue) override;

    // Appends the ID unless it is in the tab order already.
    void AddObjectID(const ObjectHandle_t& objectID);
    const Qo_TListDoubleLinked<ObjectHandle_t>& GetTabOrder() const { return m_TabOrder; }
    Qo_Int32 GetCancelObjectID() const { return m_CancelObjectID; }
    Qo_Int32 GetConfirmObjectID() const { return m_ConfirmObjectID; }

    // A click at (-1, -1) as the event handler would give it: the object's
    // behaviour first, then the object; true when one of them took it.
    static bool ClickObject(CGUIObject* pObject);

private:
    bool MoveFocus(bool bForward);
    bool ClickByID(const Qo_Int32& objectID);

    Qo_TListDoubleLinked<ObjectHandle_t> m_TabOrder;
    Qo_Int32 m_CancelObjectID;
    Qo_Int32 m_ConfirmObjectID;
};

} // namespace qev

#endif
