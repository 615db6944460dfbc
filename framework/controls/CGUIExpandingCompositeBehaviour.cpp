/*
 * Turns a click on the headline button into a call of ToggleExpansion on the section that is the
 * button's parent.
 */
#include "CGUIExpandingCompositeBehaviour.h"

#include "CGUIExpandingComposite.h"
#include "CGUIObject.h"

CGUIExpandingCompositeBehaviour::CGUIExpandingCompositeBehaviour(CGUIObject* pObject)
    : CGUIBehaviourDecorator(pObject)
{
}

CGUIExpandingCompositeBehaviour::~CGUIExpandingCompositeBehaviour() = default;

bool CGUIExpandingCompositeBehaviour::DoClick(const float&, const float&)
{
    CGUIObject* pButton = GetAssociatedObject();
    if (pButton == nullptr)
        return true;
    // A missing parent or one of another type gives null, and the click then changes nothing.
    auto* pSection = dynamic_cast<CGUIExpandingComposite*>(pButton->GetParent());
    if (pSection != nullptr)
        pSection->ToggleExpansion();
    return true;
}
