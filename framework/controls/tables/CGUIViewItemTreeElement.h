#ifndef CGUIVIEWITEMTREEELEMENT_H
#define CGUIVIEWITEMTREEELEMENT_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIViewItem.h"

class CGUIBaseTextField;
class CGUICheckBox;
class CGUIImage;
class CGUITreeView;
class CGUIViewItemGeneratorText;

// A cell of a tree view's tree column: a row of an expand box, an icon
// and a text field. The box shows whether the row has children and whether
// it is expanded; toggling it expands or collapses the row in the tree
// view. The icon starts hidden, so the text follows the box.
class CGUIViewItemTreeElement : public CGUIViewItem
{
public:
    CGUIViewItemTreeElement(CGUIViewItemGeneratorText* pGenerator, const CGUIViewIndex& index,
                            CGUITableView* pTableView);
    ~CGUIViewItemTreeElement() override;

    // The expand box's value expands or collapses the row when it differs
    // from the row's state; any other value is an edit of the cell.
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    using CGUIObserver::OnNotification;

    // The parts go with the composite.
    void ForgetObject() override;
    // The text as in a text cell; the box shown with the row's expanded
    // state when the row has children, hidden otherwise.
    void SetValue(const CGUIValue& value) override;
    void SetSelected(bool bSelected) override;
    CGUIObject* CreateObject() override;
    bool HandlesEditing() override;
    void InitObject() override;

    // --- new virtual operations ------------------------------------------------

    // Shows or hides the box and arranges the parts again.
    virtual void ShowExpandBox(bool bShow);

    CGUICheckBox* GetExpandBox() const { return m_pExpandBox; }
    CGUIImage* GetIcon() const { return m_pIcon; }
    CGUIBaseTextField* GetTextField() const { return m_pTextField; }
    CGUIViewItemGeneratorText* GetGenerator() const { return m_pGenerator; }

private:
    // Null when the owner is a plain table view.
    CGUITreeView* TreeView() const;
    // Arranges the parts in a row again; the row keeps its width and the
    // text fills what the box and the icon leave of it.
    void Restack();

    CGUICheckBox* m_pExpandBox;
    CGUIImage* m_pIcon;
    CGUIBaseTextField* m_pTextField;
    CGUIViewItemGeneratorText* m_pGenerator;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMTREEELEMENT_H
