#ifndef TOOLTIP_H
#define TOOLTIP_H

#include "CGUICompositeObject.h"
#include "Qo_Types.h"

namespace qev
{

// The editor's one tool-tip window, a child of the application object with
// object ID 867. It follows the object the pointer rests on; so far it keeps
// itself hidden.
class ToolTip : public CGUICompositeObject
{
public:
    static constexpr ObjectHandle_t OBJECT_ID = 867;
    static constexpr Qo_UInt32 DEFAULT_DELAY = 1000;

    ToolTip(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
            const float& fHeight);
    ~ToolTip() override;

    // The object the pointer now rests on; null stands for the event
    // handler's object under the pointer.
    void SetHoveredObject(CGUIObject* pObject);
    // Stores the delay, then follows the object under the pointer.
    void SetDelay(Qo_UInt32 uiMilliseconds);
    // Clears the hovered object when it is that object.
    void ForgetObject(CGUIObject* pObject);
    void Hide();

    Qo_UInt32 GetDelay() const { return m_uiDelay; }
    CGUIObject* GetHoveredObject() const { return m_pHoveredObject; }
    ObjectHandle_t GetHoveredObjectID() const { return m_HoveredObjectID; }

private:
    Qo_UInt32 m_uiDelay;
    CGUIObject* m_pHoveredObject;
    ObjectHandle_t m_HoveredObjectID;
};

} // namespace qev

#endif
