/*
 * Gives a tree view its row height and header look at construction; everything else is left to
 * CGUITreeView.
 */
#include "QEVTreeView.h"

namespace
{
constexpr float QEV_TREE_ROW_HEIGHT = 24.0f;
constexpr Qo_UInt32 QEV_TREE_HEADER_COLOR = 0xFF535353u;
constexpr Qo_UInt32 QEV_TREE_HEADER_TEXT_COLOR = 0xFFFFFFFFu;
constexpr FontResource_t QEV_TREE_HEADER_FONT = 5;
} // namespace

namespace qev
{

QEVTreeView::QEVTreeView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& objectID)
    : CGUITreeView(pParent, fX, fY, fWidth, fHeight, objectID)
{
    // These calls run after the base constructor, so they replace its values, and a derived view's
    // constructor can replace them in turn.
    SetRowHeight(QEV_TREE_ROW_HEIGHT);
    SetHeaderColor(QEV_TREE_HEADER_COLOR);
    SetHeaderTextColor(QEV_TREE_HEADER_TEXT_COLOR);
    SetHeaderFont(QEV_TREE_HEADER_FONT);
}

QEVTreeView::~QEVTreeView() = default;

} // namespace qev
