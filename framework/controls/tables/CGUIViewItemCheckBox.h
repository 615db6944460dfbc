#ifndef CGUIVIEWITEMCHECKBOX_H
#define CGUIVIEWITEMCHECKBOX_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIViewItem.h"

// A check-box cell: the model value as a bool. The box edits the value
// itself and sits at the cell's left edge, vertically centred.
class CGUIViewItemCheckBox : public CGUIViewItem
{
public:
    CGUIViewItemCheckBox(const CGUIViewIndex& index, CGUITableView* pTableView);
    ~CGUIViewItemCheckBox() override;

    void SetValue(const CGUIValue& value) override;
    CGUIObject* CreateObject() override;
    void SetGeometry(const CGUIRect& cell) override;
    bool HandlesEditing() override;
    // Listens to the box's selection.
    void InitObject() override;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMCHECKBOX_H
