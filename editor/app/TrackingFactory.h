#ifndef TRACKINGFACTORY_H
#define TRACKINGFACTORY_H

#include "CGUIStandardFactory.h"

// The factory the editor asks first for every object it builds from a class
// ID. It never builds anything, so the standard factory behind it builds
// every object; it is the place where the classes a project really uses
// can be noted.
class TrackingFactory : public CGUIStandardFactory
{
public:
    TrackingFactory() = default;
    ~TrackingFactory() override;

    // Each gives null for every class ID.
    CGUIObject* CreateControl(const Qo_Int32& iClassID) override;
    CGUILayouter* CreateLayouter(const Qo_Int32& iClassID) override;
    CGUIBehaviourDecorator* CreateBehaviour(const Qo_Int32& iClassID) override;
    CGUICommand* CreateCommand(const Qo_Int32& iClassID) override;
    CGUIText* CreateText(const Qo_Int32& iClassID) override;
    CGUIAnimation* CreateAnimation(const Qo_Int32& iClassID) override;
};

#endif
