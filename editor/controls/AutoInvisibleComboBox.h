#ifndef AUTOINVISIBLECOMBOBOX_H
#define AUTOINVISIBLECOMBOBOX_H

#include "EditorComboBox.h"

namespace qev
{

// A combo box that hides itself as soon as its list closes (an item chosen,
// the header clicked, ESCAPE, a press outside it) or the keyboard focus
// moves to an object outside it. A selection made by a program leaves it
// visible. It stays in its parent with its items and selection while
// hidden; showing it again is its owner's business. Built by the control
// helpers, which give it the plain combo box's skin; its list opens as the
// editor's combo boxes do.
class AutoInvisibleComboBox : public EditorComboBox
{
public:
    AutoInvisibleComboBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                          const float& fHeight, const float& fButtonWidth, const ObjectHandle_t& objectID);
    ~AutoInvisibleComboBox() override;

    // After the combo box's own handling: hidden when the object that has
    // the focus now lies outside it. When no object takes the focus the
    // list closes and the box stays visible.
    void LoseFocus() override;
    // Closes the list as the combo box does, then hides it, also when the
    // list was not open.
    void UpdateHeaderString() override;
};

} // namespace qev

#endif
