#ifndef QEV_CREATECONTROLBEHAVIOUR_H
#define QEV_CREATECONTROLBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"
#include "CGUICommand.h"
#include "Qo_Types.h"
#include "NSmartPtrSharedPtr.h"

namespace qev
{

// The behaviour of a control-catalogue entry: a click queues the entry's
// create-control command. Dragging the entry onto the canvas or the
// hierarchy comes with the editor's object commands.
class CreateControlBehaviour : public CGUIBehaviourDecorator
{
public:
    // Attached to the object at once unless it is null.
    CreateControlBehaviour(CGUIObject* pObject, Qo_Int32 iconID, NSmartPtr::SharedPtr<CGUICommand> pCommand);
    ~CreateControlBehaviour() override;

    bool DoClick(const float& fX, const float& fY) override;

    Qo_Int32 GetIconID() const { return m_IconID; }
    const NSmartPtr::SharedPtr<CGUICommand>& GetCommand() const { return m_pCommand; }

private:
    Qo_Int32 m_IconID;
    NSmartPtr::SharedPtr<CGUICommand> m_pCommand;
};

} // namespace qev

#endif
