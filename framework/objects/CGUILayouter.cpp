/*
 * Keeps the link between a layouter and its object the same from both ends. Attaching goes through
 * the object's SetLayouter unless the object already names this layouter, a check that stops the
 * two from calling each other endlessly.
 */
#include "CGUILayouter.h"

#include "CGUIObject.h"

CGUILayouter::CGUILayouter(CGUIObject* pObject) : m_pAssociatedObject(nullptr)
{
    if (pObject != nullptr)
    {
        if (pObject->GetLayouter() != this)
            pObject->SetLayouter(this);
        m_pAssociatedObject = pObject;
    }
}

CGUILayouter::~CGUILayouter()
{
    CGUIObject* pObject = m_pAssociatedObject;
    if (pObject != nullptr && pObject->GetLayouter() == this)
    {
        m_pAssociatedObject = nullptr;
        pObject->SetLayouter(nullptr);
    }
}

void CGUILayouter::ObjectGeometryChanged(const int&)
{
}

void CGUILayouter::SetAssociatedObject(CGUIObject* pObject)
{
    if (pObject == m_pAssociatedObject)
        return;
    if (pObject != nullptr)
    {
        if (pObject->GetLayouter() != this)
            pObject->SetLayouter(this);
        m_pAssociatedObject = pObject;
        ObjectGeometryChanged(REASON_ALL);
        return;
    }
    // The previous object owns this layouter and deletes it when it lets go.
    CGUIObject* pPrevious = m_pAssociatedObject;
    // This must stay the last step, since the layouter may already be destroyed when the call
    // returns.
    if (pPrevious != nullptr)
        pPrevious->SetLayouter(nullptr);
}

bool CGUILayouter::IsGroupLayouter()
{
    return false;
}
