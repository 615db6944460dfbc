#ifndef CGUIVIEWITEMQEVTREEELEMENT_H
#define CGUIVIEWITEMQEVTREEELEMENT_H

#include "CGUIViewItemTreeElement.h"

namespace qev
{
// A tree cell of the editor's own trees: the framework's tree element with
// the editor's arrows as expand box (pointing right while collapsed, down
// while expanded), a small box centred on the cell's height, and the text
// taking the rest of the cell.
class CGUIViewItemQEVTreeElement : public CGUIViewItemTreeElement
{
public:
    // The box's edge before it is shrunk, and how much of it is kept.
    static constexpr float EXPAND_BOX_SIZE = 12.0f;
    static constexpr float EXPAND_BOX_SCALE = 0.7f;

    CGUIViewItemQEVTreeElement(CGUIViewItemGeneratorText* pGenerator, const CGUIViewIndex& index,
                               CGUITableView* pTableView);
    ~CGUIViewItemQEVTreeElement() override;

    CGUIObject* CreateObject() override;
    // The text field gives up the box's width only while the box shows.
    void ShowExpandBox(bool bShow) override;
};
} // namespace qev

#endif
