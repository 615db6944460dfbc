/*
 * Ignores the class ID and answers null in all six creators, which leaves the building to the
 * standard factory behind it. An override that returned an object would take that class over.
 */
#include "TrackingFactory.h"

TrackingFactory::~TrackingFactory() = default;

CGUIObject* TrackingFactory::CreateControl(const Qo_Int32& /*iClassID*/)
{
    return nullptr;
}

CGUILayouter* TrackingFactory::CreateLayouter(const Qo_Int32& /*iClassID*/)
{
    return nullptr;
}

CGUIBehaviourDecorator* TrackingFactory::CreateBehaviour(const Qo_Int32& /*iClassID*/)
{
    return nullptr;
}

CGUICommand* TrackingFactory::CreateCommand(const Qo_Int32& /*iClassID*/)
{
    return nullptr;
}

CGUIText* TrackingFactory::CreateText(const Qo_Int32& /*iClassID*/)
{
    return nullptr;
}

CGUIAnimation* TrackingFactory::CreateAnimation(const Qo_Int32& /*iClassID*/)
{
    return nullptr;
}
