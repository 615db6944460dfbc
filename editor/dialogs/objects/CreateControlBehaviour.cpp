#include "CreateControlBehaviour.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"

qev::CreateControlBehaviour::CreateControlBehaviour(CGUIObject* pObject, Qo_Int32 iconID,
                                                    NSmartPtr::SharedPtr<CGUICommand> pCommand)
    : CGUIBehaviourDecorator(pObject), m_IconID(iconID), m_pCommand(pCommand)
{
}

qev::CreateControlBehaviour::~CreateControlBehaviour() = default;

bool qev::CreateControlBehaviour::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(m_pCommand);
    return true;
}
