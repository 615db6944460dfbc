#ifndef EXAMPLEBEHAVIOUR_H
#define EXAMPLEBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"

// The example of a project's own behaviour: dragging moves its object or,
// with drag action 1, resizes it. Registered with the custom-extension
// factory when the program starts.
class ExampleBehaviour : public CGUIBehaviourDecorator
{
public:
    enum DragAction_t
    {
        DRAG_MOVE = 0,
        DRAG_RESIZE = 1
    };

    static constexpr Qo_Int32 CLASS_ID = 0x624AF795;

    // Move, attached to no object.
    ExampleBehaviour();
    ~ExampleBehaviour() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Moves the object by the pointer's movement, or grows and shrinks it
    // by it, never to a side of 0 or less; false without an object or for
    // an unknown action.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;

    Qo_Int32 GetDragAction() const { return m_iDragAction; }
    void SetDragAction(Qo_Int32 iDragAction) { m_iDragAction = iDragAction; }

private:
    Qo_Int32 m_iDragAction;
};

#endif
