#include "AutoInvisibleComboBox.h"

#include "CGUIEventHandler.h"
#include "CGUIServices.h"

namespace qev
{

AutoInvisibleComboBox::AutoInvisibleComboBox(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                             const float& fWidth, const float& fHeight, const float& fButtonWidth,
                                             const ObjectHandle_t& objectID)
    : EditorComboBox(pParent, fX, fY, fWidth, fHeight, fButtonWidth, objectID)
{
}

AutoInvisibleComboBox::~AutoInvisibleComboBox() = default;

void AutoInvisibleComboBox::LoseFocus()
{
    const CGUIObject* pFocussed = Registry()->GetEventHandler()->GetFocussedObject();
    if (pFocussed == nullptr)
    {
        // No object takes the focus: the list closes as in the plain combo
        // box, but only an object outside may send the box away.
        if (GetListBox() != nullptr)
            EditorComboBox::UpdateHeaderString();
        return;
    }
    CGUIComboBox::LoseFocus();
    // The combo box itself counts as inside: the focus moving between its
    // parts must not hide it.
    if (pFocussed != this && !CGUIObject::IsDescendantOf(pFocussed, this))
        SetInvisible(true);
}

void AutoInvisibleComboBox::UpdateHeaderString()
{
    EditorComboBox::UpdateHeaderString();
    SetInvisible(true);
}

} // namespace qev
