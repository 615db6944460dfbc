#ifndef CGUITABSWITCHBEHAVIOUR_H
#define CGUITABSWITCHBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"
#include "ObjectHandle_t.h"

// A click shows the children of a container that carry the target's ID and
// hides all the others: a page switch without a tab control.
class CGUITabSwitchBehaviour : public CGUIBehaviourDecorator
{
public:
    CGUITabSwitchBehaviour();
    ~CGUITabSwitchBehaviour() override;

    // Nothing when either ID is 0 or the container is missing or no
    // composite.
    bool DoClick(const float& fX, const float& fY) override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

private:
    ObjectHandle_t m_Container;
    ObjectHandle_t m_TargetObject;
};

#endif // CGUITABSWITCHBEHAVIOUR_H
