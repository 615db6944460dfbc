#include "CGUIBehaviourDecorator.h"

#include "CGUIObject.h"

CGUIBehaviourDecorator::CGUIBehaviourDecorator(CGUIObject* pObject)
    : m_pAssociatedObject(nullptr), m_pParentBehaviour(nullptr)
{
    if (pObject != nullptr)
        SetAssociatedObject(pObject);
}

CGUIBehaviourDecorator::~CGUIBehaviourDecorator()
{
    // The link is cut before the object is told, so the object's detaching
    // does not come back here and delete the behaviour a second time.
    CGUIObject* pObject = m_pAssociatedObject;
    m_pAssociatedObject = nullptr;
    if (pObject != nullptr && pObject->GetBehaviour() == this)
        pObject->SetBehaviour(nullptr);
}

CGUIBehaviourDecorator* CGUIBehaviourDecorator::Clone()
{
    return new CGUIBehaviourDecorator();
}

bool CGUIBehaviourDecorator::IsCompositeBehaviour() const
{
    return false;
}

void CGUIBehaviourDecorator::OnAssociatedObjectChanging(CGUIObject*)
{
}

CGUIObject* CGUIBehaviourDecorator::GetAssociatedObject() const
{
    return m_pAssociatedObject;
}

void CGUIBehaviourDecorator::SetAssociatedObject(CGUIObject* pObject)
{
    if (pObject == m_pAssociatedObject)
        return;
    OnAssociatedObjectChanging(pObject);
    CGUIObject* pPrevious = m_pAssociatedObject;
    m_pAssociatedObject = pObject;
    if (pObject != nullptr && pObject->GetBehaviour() != this)
        pObject->SetBehaviour(this);
    if (pPrevious != nullptr && pPrevious->GetBehaviour() == this)
        pPrevious->SetBehaviour(nullptr);
    if (m_pAssociatedObject == nullptr && m_pParentBehaviour == nullptr)
        delete this;
}
