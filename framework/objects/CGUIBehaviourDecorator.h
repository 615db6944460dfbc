#ifndef CGUIBEHAVIOURDECORATOR_H
#define CGUIBEHAVIOURDECORATOR_H

#include "CGUIBehaviour.h"

class CGUICompositeBehaviour;
class CGUIObject;

// The base of every behaviour: a pluggable piece of input handling attached
// to one object, which then owns it. Attaching a behaviour to another object
// detaches it from the first; a behaviour left with no owner deletes itself.
// A plain decorator consumes no event and reads and writes nothing. So far it
// holds the attachment to objects; membership in composite behaviours is not
// here yet, so the parent behaviour stays null.
class CGUIBehaviourDecorator : public CGUIBehaviour
{
public:
    // Attached to the object at once unless it is null.
    explicit CGUIBehaviourDecorator(CGUIObject* pObject = nullptr);
    CGUIBehaviourDecorator(const CGUIBehaviourDecorator&) = delete;
    CGUIBehaviourDecorator& operator=(const CGUIBehaviourDecorator&) = delete;
    // Detaches from its object first.
    ~CGUIBehaviourDecorator() override;

    // --- virtual operations after the callback interface --------------------

    // A new behaviour with the same settings, attached to nothing.
    virtual CGUIBehaviourDecorator* Clone();
    virtual bool IsCompositeBehaviour() const;
    // Told of the new object (null when detaching) before the association
    // changes; nothing in the framework's behaviours.
    virtual void OnAssociatedObjectChanging(CGUIObject* pNewObject);

    // Attaches to the object, or detaches with null (which deletes a
    // behaviour that no one owns then).
    void SetAssociatedObject(CGUIObject* pObject);
    // The object the behaviour acts on.
    CGUIObject* GetAssociatedObject() const;

private:
    CGUIObject* m_pAssociatedObject;
    CGUICompositeBehaviour* m_pParentBehaviour;
};

#endif // CGUIBEHAVIOURDECORATOR_H
