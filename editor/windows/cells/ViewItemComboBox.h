#ifndef VIEWITEMCOMBOBOX_H
#define VIEWITEMCOMBOBOX_H

#include "CGUIViewItemComboBox.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIInputField;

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

    // A searching combo box that takes a typed text no item has: once the
    // typing is committed the text is the cell's edit, before the box would
    // pick the nearest item instead (an object ID's name that no object has
    // yet).
    void SetTakesTypedText(bool bTakes) { m_bTakesTypedText = bTakes; }
    // The header's commit, with the typed text; the box's own change of
    // choice otherwise.
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

private:
    CGUIInputField* HeaderField() const;

    Qo_Int32 m_iInputAction;
    bool m_bTakesTypedText = false;
};
} // namespace qev

#endif
