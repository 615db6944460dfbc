#ifndef VIEWITEMCOMBOBOX_H
#define VIEWITEMCOMBOBOX_H

#include "CGUIViewItemComboBox.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

namespace qev
{
// A combo-box cell in the editor's skin. With the input action 1 typing
// searches the list, otherwise a typed text becomes a new item.
class ViewItemComboBox : public CGUIViewItemComboBox
{
public:
    ViewItemComboBox(const CGUIViewIndex& index, CGUITableView* pTableView, Qo_Int32 iInputAction);
    ~ViewItemComboBox() override;

    CGUIObject* CreateObject() override;
    // Shows the model value and observes the combo box.
    void InitObject() override;
    using CGUIViewItemComboBox::AddItem;
    // A skinned item at the end of the list; false when the combo box does
    // not take it.
    bool AddItem(const Qo_String& text, bool bRearrange) override;

    // Adds the names sorted, the first name (when it is one of them) ahead
    // of the others, and fits the height to the list.
    void SetItems(const std::vector<Qo_String>& names, const Qo_String& firstName);

    Qo_Int32 GetInputAction() const { return m_iInputAction; }

private:
    Qo_Int32 m_iInputAction;
};
} // namespace qev

#endif
