/*
 * Looks up edited objects under a point and changes the selection inherited from the selection
 * subject. Lookups go through the dialog parent, which the pane only borrows and never deletes.
 */
#include "SelectionPane.h"

qev::SelectionPane::SelectionPane(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                                  const float& fHeight, CGUICompositeObject* pDialogParent,
                                  const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID),
      m_pDialogParent(pDialogParent)
{
}

qev::SelectionPane::~SelectionPane() = default;

CGUIObject* qev::SelectionPane::GetEditedObjectAt(const float& fX, const float& fY) const
{
    if (m_pDialogParent == nullptr)
        return nullptr;
    CGUIObject* pObject = m_pDialogParent->GetObjectAt(fX, fY);
    // A hit on the dialog parent itself means that the point met no edited object.
    return pObject != m_pDialogParent ? pObject : nullptr;
}

void qev::SelectionPane::SelectSingle(CGUIObject* pObject)
{
    const Qo_TListDoubleLinked<CGUIObject*>& selection = GetSelection();
    // Returning here spares the observers a repeated notification. GetFirst is read only once the
    // count is known to be 1.
    if (selection.GetCount() == 1 && selection.GetFirst() == pObject)
        return;
    if (pObject == nullptr)
        ClearSelection(true);
    else
        SetSingleSelection(pObject);
}

void qev::SelectionPane::RefreshFrames()
{
    // No frames are drawn yet; the pane's area is repainted instead.
    InvalidateArea();
}

void qev::SelectionPane::RemoveAllFrames()
{
    ClearSelection(true);
}
