/*
 * Supplies null-returning defaults, so a factory overrides only the Create operations for the
 * kinds it builds, and the manager's search moves on to the next factory for the rest.
 */
#include "CGUIFactory.h"

CGUIFactory::~CGUIFactory() = default;

CGUIObject* CGUIFactory::CreateControl(const Qo_Int32&)
{
    return nullptr;
}

CGUILayouter* CGUIFactory::CreateLayouter(const Qo_Int32&)
{
    return nullptr;
}

CGUIBehaviourDecorator* CGUIFactory::CreateBehaviour(const Qo_Int32&)
{
    return nullptr;
}

CGUICommand* CGUIFactory::CreateCommand(const Qo_Int32&)
{
    return nullptr;
}

CGUIText* CGUIFactory::CreateText(const Qo_Int32&)
{
    return nullptr;
}

CGUIAnimation* CGUIFactory::CreateAnimation(const Qo_Int32&)
{
    return nullptr;
}
