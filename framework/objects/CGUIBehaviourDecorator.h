#ifndef CGUIBEHAVIOURDECORATOR_H
#define CGUIBEHAVIOURDECORATOR_H

#include "CGUIBehaviour.h"

class CGUICompositeBehaviour;
class CGUIObject;

// The base of every behaviour: a pluggable piece of input handling that acts
// on one object. A behaviour is held either directly by an object or as a
// member of a composite behaviour, never both; its holder owns it. Moving it
// to another holder takes it from the first; a behaviour left with no holder
// deletes itself. A plain decorator consumes no event and reads and writes
// nothing.
class CGUIBehaviourDecorator : public CGUIBehaviour
{
public:
    // Attached to the object at once unless it is null.
    explicit CGUIBehaviourDecorator(CGUIObject* pObject = nullptr);
    CGUIBehaviourDecorator(const CGUIBehaviourDecorator&) = delete;
    CGUIBehaviourDecorator& operator=(const CGUIBehaviourDecorator&) = delete;
    // Leaves its composite behaviour and detaches from its object.
    ~CGUIBehaviourDecorator() override;

    // --- virtual operations after the callback interface --------------------

    // A new behaviour with the same settings, attached to nothing. Behaviours
    // without settings of their own clone into a plain decorator.
    virtual CGUIBehaviourDecorator* Clone();
    virtual bool IsCompositeBehaviour() const;
    // Told of the new object (null when detaching) before the association
    // changes; nothing in the framework's behaviours.
    virtual void OnAssociatedObjectChanging(CGUIObject* pNewObject);

    // Attaches to the object, which takes the behaviour out of its composite
    // behaviour, or detaches with null (which deletes a behaviour that no one
    // holds then).
    void SetAssociatedObject(CGUIObject* pObject);
    // The object the behaviour acts on: for a member of a composite behaviour
    // the object of the outermost composite.
    CGUIObject* GetAssociatedObject() const;

    // Makes the behaviour a member of the composite, which detaches it from
    // its object, or takes it out with null (which deletes a behaviour that no
    // one holds then). A composite that it could not join is ignored.
    void SetParentBehaviour(CGUICompositeBehaviour* pParent);
    CGUICompositeBehaviour* GetParentBehaviour() const { return m_pParentBehaviour; }
    // False when the composite is this behaviour or a member of it at any
    // depth: joining would make the behaviour its own owner.
    bool CanJoin(const CGUICompositeBehaviour* pParent) const;

private:
    // Deletes the behaviour when nothing holds it any more; true then, and
    // the caller must not touch it again.
    bool DeleteWhenUnheld();

    CGUIObject* m_pAssociatedObject;
    CGUICompositeBehaviour* m_pParentBehaviour;
};

#endif // CGUIBEHAVIOURDECORATOR_H
