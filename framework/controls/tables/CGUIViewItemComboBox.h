#ifndef CGUIVIEWITEMCOMBOBOX_H
#define CGUIVIEWITEMCOMBOBOX_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIViewItem.h"
#include "Qo_String.h"

class CGUIListItem;

// A combo-box cell: the model value is the text of the selected item. The
// combo box edits the value itself; its choices reach the view through the
// box's data-pool connector, which reports every change of the selected
// text.
class CGUIViewItemComboBox : public CGUIViewItem
{
public:
    CGUIViewItemComboBox(const CGUIViewIndex& index, CGUITableView* pTableView);
    ~CGUIViewItemComboBox() override;

    // Selects the item with the value's text; a combo box that takes typed
    // texts as new items takes an unknown text the same way.
    void SetValue(const CGUIValue& value) override;
    CGUIObject* CreateObject() override;
    bool HandlesEditing() override;
    void InitObject() override;

    // --- new virtual operations, in their fixed order ------------------------

    // A choice as wide as the column and as high as a row, made on the
    // combo box when there is none yet.
    virtual bool AddItem(int iTextID, bool bAdjust);
    virtual bool AddItem(const Qo_String& text, bool bAdjust);

    // The combo box's height again after its list changed.
    void UpdateControlHeight();

private:
    bool AddListItem(CGUIListItem* pItem, bool bAdjust);
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMCOMBOBOX_H
