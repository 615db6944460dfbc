#include "CGUIBehaviourDecorator.h"

#include "CGUICompositeBehaviour.h"
#include "CGUIObject.h"

CGUIBehaviourDecorator::CGUIBehaviourDecorator(CGUIObject* pObject)
    : m_pAssociatedObject(nullptr), m_pParentBehaviour(nullptr)
{
    if (pObject != nullptr)
        SetAssociatedObject(pObject);
}

CGUIBehaviourDecorator::~CGUIBehaviourDecorator()
{
    // Each link is cut before its holder is told, so the holder's letting go
    // does not come back here and delete the behaviour a second time.
    CGUICompositeBehaviour* pParent = m_pParentBehaviour;
    m_pParentBehaviour = nullptr;
    if (pParent != nullptr)
        pParent->RemoveBehaviour(this);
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
    const CGUIBehaviourDecorator* pOuter = this;
    while (pOuter->m_pParentBehaviour != nullptr)
        pOuter = pOuter->m_pParentBehaviour;
    return pOuter->m_pAssociatedObject;
}

bool CGUIBehaviourDecorator::CanJoin(const CGUICompositeBehaviour* pParent) const
{
    // Joining itself or a composite it holds would close a ring of owners,
    // which no walk to the outermost composite would leave.
    for (const CGUIBehaviourDecorator* pOuter = pParent; pOuter != nullptr; pOuter = pOuter->m_pParentBehaviour)
    {
        if (pOuter == this)
            return false;
    }
    return true;
}

bool CGUIBehaviourDecorator::DeleteWhenUnheld()
{
    if (m_pAssociatedObject != nullptr || m_pParentBehaviour != nullptr)
        return false;
    delete this;
    return true;
}

void CGUIBehaviourDecorator::SetAssociatedObject(CGUIObject* pObject)
{
    if (pObject == m_pAssociatedObject)
        return;
    OnAssociatedObjectChanging(pObject);
    CGUIObject* pPrevious = m_pAssociatedObject;
    m_pAssociatedObject = pObject;
    if (pObject != nullptr)
    {
        if (pObject->GetBehaviour() != this)
            pObject->SetBehaviour(this);
        // A behaviour held directly by an object is no member of a composite.
        if (m_pAssociatedObject != nullptr && m_pParentBehaviour != nullptr)
            m_pParentBehaviour->RemoveBehaviour(this);
    }
    if (pPrevious != nullptr && pPrevious->GetBehaviour() == this)
        pPrevious->SetBehaviour(nullptr);
    DeleteWhenUnheld();
}

void CGUIBehaviourDecorator::SetParentBehaviour(CGUICompositeBehaviour* pParent)
{
    if (pParent == m_pParentBehaviour)
        return;
    if (!CanJoin(pParent))
        return;
    CGUICompositeBehaviour* pPrevious = m_pParentBehaviour;
    m_pParentBehaviour = pParent;
    if (pParent != nullptr)
        pParent->AddBehaviour(this, false);
    if (pPrevious != nullptr)
        pPrevious->RemoveBehaviour(this);
    if (m_pParentBehaviour != nullptr && m_pAssociatedObject != nullptr)
    {
        // A member acts on its composite's object, not on one of its own.
        OnAssociatedObjectChanging(nullptr);
        CGUIObject* pObject = m_pAssociatedObject;
        m_pAssociatedObject = nullptr;
        if (pObject->GetBehaviour() == this)
            pObject->SetBehaviour(nullptr);
    }
    DeleteWhenUnheld();
}
