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
    return pObject != m_pDialogParent ? pObject : nullptr;
}
