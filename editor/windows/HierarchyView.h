#ifndef HIERARCHYVIEW_H
#define HIERARCHYVIEW_H

#include "QEVTreeView.h"

namespace qev
{
class HierarchyManager;

// The tree of the edited dialog's objects in the object hierarchy window,
// over the hierarchy manager's model: view columns 0 to 5 show model columns
// 0 to 5 (name, visible, locked, and the command, behaviour and layouter
// columns, which start with width 0). Its row selection becomes the
// manager's selection. The manager is not owned.
class HierarchyView : public QEVTreeView
{
public:
    HierarchyView(HierarchyManager* pManager, CGUICompositeObject* pParent, const float& fX, const float& fY,
                  const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID);
    ~HierarchyView() override;

    // The objects of the selected rows, in the view's selection order, go to
    // the manager; the view scrolls to the last selected cell. Selections the
    // manager makes itself are not handed back.
    void SelectionChanged() override;

    HierarchyManager* GetHierarchyManager() const { return m_pManager; }
    // The manager calls it with null when it goes before the view.
    void SetHierarchyManager(HierarchyManager* pManager) { m_pManager = pManager; }
    void SetDragLabel(CGUIObject* pLabel) { m_pDragLabel = pLabel; }
    CGUIObject* GetDragLabel() const { return m_pDragLabel; }

private:
    CGUIObject* m_pDragLabel;
    HierarchyManager* m_pManager;
};

} // namespace qev

#endif
