#ifndef CGUIVIEWITEM_H
#define CGUIVIEWITEM_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIObserver.h"
#include "CGUIViewIndex.h"

class CGUIObject;
class CGUIRect;
class CGUITableView;
class CGUIValue;

// One cell of a table view: it knows its cell and its view, links the one
// control that shows the cell's model value and moves values both ways:
// model values into the control, changed control values back to the view
// as edits of the cell. The control is a child of the view, created on
// first need; the view deletes it and then tells the item to forget it.
class CGUIViewItem : public CGUIObserver
{
public:
    CGUIViewItem(const CGUIViewIndex& index, CGUITableView* pTableView, bool bFillCell);
    ~CGUIViewItem() override;
    CGUIViewItem(const CGUIViewItem&) = delete;
    CGUIViewItem& operator=(const CGUIViewItem&) = delete;

    // A value the control published: an edit of the cell when it differs
    // from the model's; any running edit of the view ends either way.
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    using CGUIObserver::OnNotification;

    // --- new virtual operations, in their fixed order ------------------------

    virtual void ForgetObject();
    // Shows a model value in the control.
    virtual void SetValue(const CGUIValue& value) = 0;
    // A state hook no cell uses.
    virtual void UpdateState();
    virtual void SetSelected(bool bSelected);
    virtual CGUIObject* GetObject();
    // The control, made on the first call.
    virtual CGUIObject* CreateObject() = 0;
    // Places the control in the cell: stretched to it, or centred where the
    // item keeps the control's size.
    virtual void SetGeometry(const CGUIRect& cell);
    // True when the control edits the value itself, so the view opens no
    // editor over the cell.
    virtual bool HandlesEditing() = 0;
    // Reads the model value into the control and listens to it.
    virtual void InitObject() = 0;

    // The value of the cell's model item goes to SetValue, when the view
    // has a model.
    void UpdateFromModel();

    const CGUIViewIndex& GetViewIndex() const { return m_ViewIndex; }
    void SetViewIndex(const CGUIViewIndex& index) { m_ViewIndex = index; }
    CGUITableView* GetTableView() const { return m_pTableView; }
    bool FillsCell() const { return m_bFillCell; }

protected:
    // The model's value of the cell; false without model.
    bool GetModelValue(CGUIValue& value) const;

    CGUIViewIndex m_ViewIndex;
    CGUITableView* m_pTableView;
    bool m_bFillCell;
    CGUIObject* m_pControl;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEM_H
