#include "CGUIAnimationHandler.h"

#include "CGUIComponentRegistry.h"

void CGUIAnimationHandler::CreateInstance()
{
    CGUIComponentRegistry::GetInstance()->SetAnimationHandler(new CGUIAnimationHandler());
}

CGUIAnimationHandler::~CGUIAnimationHandler() = default;

void CGUIAnimationHandler::OnObjectDeleted(CGUIObject*)
{
}
