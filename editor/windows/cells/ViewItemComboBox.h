#ifndef VIEWITEMCOMBOBOX_H
#define VIEWITEMCOMBOBOX_H

#include "CGUIViewItemComboBox.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIInputField;

#include <functional>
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
    void ForgetObject() override;
    // A stale list is made again first.
    void SetValue(const CGUIValue& value) override;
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

    // The making of a list that names a kind of IDs: made once more when the
    // box is opened after the list was marked stale, or before a value is
    // shown.
    void SetListMaker(std::function<void(ViewItemComboBox&)> maker);
    void MarkListStale() { m_bListStale = true; }
    bool IsListStale() const { return m_bListStale; }
    // Nothing chosen and an empty header, as in a box whose list was made
    // after the box.
    bool ShowsNoChoice() const;
    // A cell made again for a change of the IDs it lists; the mark goes when
    // its list is made again.
    void SetMadeForIDChange() { m_bMadeForIDChange = true; }
    bool IsMadeForIDChange() const { return m_bMadeForIDChange; }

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
    void InstallOpeningHook();
    void RemakeStaleList();

    Qo_Int32 m_iInputAction;
    bool m_bTakesTypedText = false;
    std::function<void(ViewItemComboBox&)> m_ListMaker;
    bool m_bListStale = false;
    bool m_bMadeForIDChange = false;
};
} // namespace qev

#endif
