#include "ViewItemTreeControl.h"

#include "CGUICheckBox.h"

namespace view_item_tree_control
{
constexpr float EXPANDER_SIZE = 12.0f;
// The editor's expander images: an arrow to the right for a collapsed group,
// one pointing down for an expanded group, each in two shades.
constexpr ImageResource_t COLLAPSED = 26;
constexpr ImageResource_t COLLAPSED_ACTIVE = 27;
constexpr ImageResource_t EXPANDED = 28;
constexpr ImageResource_t EXPANDED_ACTIVE = 29;
} // namespace view_item_tree_control

qev::ViewItemTreeControl::ViewItemTreeControl(const CGUIViewIndex& index, CGUITableView* pTableView)
    : CGUIViewItemCheckBox(index, pTableView)
{
}

qev::ViewItemTreeControl::~ViewItemTreeControl() = default;

CGUIObject* qev::ViewItemTreeControl::CreateObject()
{
    if (m_pControl != nullptr)
        return m_pControl;
    auto* pBox = static_cast<CGUICheckBox*>(CGUIViewItemCheckBox::CreateObject());
    if (pBox == nullptr)
        return nullptr;
    using namespace view_item_tree_control;
    pBox->SetImages(COLLAPSED_ACTIVE, COLLAPSED_ACTIVE, COLLAPSED_ACTIVE, COLLAPSED, COLLAPSED, EXPANDED_ACTIVE,
                    EXPANDED_ACTIVE, EXPANDED_ACTIVE, EXPANDED, EXPANDED);
    pBox->SetWidth(EXPANDER_SIZE);
    pBox->SetHeight(EXPANDER_SIZE);
    return pBox;
}
