#ifndef QEV_CREATECONTROLBEHAVIOUR_H
#define QEV_CREATECONTROLBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"
#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_Types.h"

class CGUICompositeObject;
class CGUIImage;

namespace qev
{

// The behaviour of a control-catalogue entry. A click queues the entry's
// create-control command, which lets the hierarchy choose the parent.
// Dragging the entry beyond the drag threshold looks for the composite under
// the pointer, in the hierarchy view or on the canvas: over one, the entry's
// icon follows the pointer, the composite is highlighted and the cursor shows
// a move; elsewhere the cursor shows that nothing can be dropped. Releasing
// over a composite queues the command with that composite as its target.
class CreateControlBehaviour : public CGUIBehaviourDecorator
{
public:
    // The cursors of the drag.
    static constexpr Qo_Int32 CURSOR_ARROW = 0;
    static constexpr Qo_Int32 CURSOR_DROP = 5;
    static constexpr Qo_Int32 CURSOR_NO_DROP = 6;

    // Attached to the object at once unless it is null. The command is the
    // entry's qev::CreateControlCmd.
    CreateControlBehaviour(CGUIObject* pObject, Qo_Int32 iconID, NSmartPtr::SharedPtr<CGUICommand> pCommand);
    // The drag image goes and the highlight is hidden.
    ~CreateControlBehaviour() override;

    bool DoClick(const float& fX, const float& fY) override;
    // Notes where the press began; the press goes on to the entry.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // Moves within the drag threshold of the press are taken and do nothing.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // Only the end of a drag that passed the threshold is taken.
    bool DoDragEnd(const float& fX, const float& fY) override;

    Qo_Int32 GetIconID() const { return m_IconID; }
    const NSmartPtr::SharedPtr<CGUICommand>& GetCommand() const { return m_pCommand; }
    // While a drag runs: the composite under the pointer and the icon that
    // follows the pointer; null otherwise.
    CGUICompositeObject* GetDropTarget() const;
    CGUIImage* GetDragImage() const;

    // The composite that would take a control dropped at the absolute point:
    // the object of the hierarchy row under the point when it is a
    // composite, or the nearest composite at the point on the canvas. Null
    // without an edited dialog, while the workspace window is hidden and
    // anywhere else.
    static CGUICompositeObject* FindDropTarget(float fX, float fY);

private:
    void FeedbackOn(float fX, float fY);
    void FeedbackOff();

    Qo_Int32 m_IconID;
    NSmartPtr::SharedPtr<CGUICommand> m_pCommand;
    // A child of the application object, owned by the behaviour; the
    // application may delete it first at shut-down.
    CSafeGUIObjectPtr m_DragImage;
    CSafeGUIObjectPtr m_DropTarget;
    float m_fPressX;
    float m_fPressY;
    bool m_bDragging;
};

} // namespace qev

#endif
