#ifndef DOUBLECLICKBEHAVIOUR_H
#define DOUBLECLICKBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"
#include "ObjectHandle_t.h"
#include "Qo_Types.h"

namespace qev
{

// A double click on the object also clicks another object, found by its ID
// anywhere in the application (a list whose double click presses its
// dialog's select button). The object still gets the double click itself.
class DoubleClickBehaviour : public CGUIBehaviourDecorator
{
public:
    DoubleClickBehaviour(CGUIObject* pObject, const Qo_Int32& targetObjectID);
    ~DoubleClickBehaviour() override;

    bool DoDoubleClick(const float& fX, const float& fY) override;

    Qo_Int32 GetTargetObjectID() const { return m_TargetObjectID; }

private:
    Qo_Int32 m_TargetObjectID;
};

} // namespace qev

#endif
