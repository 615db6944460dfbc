#ifndef CGUISTANDARDFACTORY_H
#define CGUISTANDARDFACTORY_H

#include "CGUIFactory.h"

// Builds the framework's standard classes by their negative class IDs
// (ControlClassID.h, CommandClassID.h and their siblings) and gives null for
// every other ID. A class joins the switch of its kind's Create operation
// once it exists. Its registration tables stay empty.
class CGUIStandardFactory : public CGUIFactory
{
public:
    CGUIStandardFactory() = default;
    ~CGUIStandardFactory() override;

    CGUIObject* CreateControl(const Qo_Int32& iClassID) override;
    CGUILayouter* CreateLayouter(const Qo_Int32& iClassID) override;
    CGUIBehaviourDecorator* CreateBehaviour(const Qo_Int32& iClassID) override;
    CGUICommand* CreateCommand(const Qo_Int32& iClassID) override;
    CGUIText* CreateText(const Qo_Int32& iClassID) override;
    CGUIAnimation* CreateAnimation(const Qo_Int32& iClassID) override;
};

#endif // CGUISTANDARDFACTORY_H
