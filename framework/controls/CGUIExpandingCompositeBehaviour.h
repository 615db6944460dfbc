#ifndef CGUIEXPANDINGCOMPOSITEBEHAVIOUR_H
#define CGUIEXPANDINGCOMPOSITEBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"

// The behaviour of an expanding composite's headline button: a click
// collapses or expands the section the button heads and is consumed, so
// that the button's own click (selection, command) does not run.
class CGUIExpandingCompositeBehaviour : public CGUIBehaviourDecorator
{
public:
    explicit CGUIExpandingCompositeBehaviour(CGUIObject* pObject = nullptr);
    ~CGUIExpandingCompositeBehaviour() override;

    // True in any case.
    bool DoClick(const float& fX, const float& fY) override;
};

#endif // CGUIEXPANDINGCOMPOSITEBEHAVIOUR_H
