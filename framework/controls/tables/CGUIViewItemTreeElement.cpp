/*
 * Builds and runs the tree column's cells, each a composite holding an expand box, an icon and a
 * text field. Values flow from the model through SetValue, which sets the text and matches the box
 * to the row's state in the tree view. Clicks flow the other way: the box notifies the item, which
 * expands or collapses the row. Whenever the box is shown or hidden, Restack moves the parts
 * together and lets the text layouter resize the field to the space left.
 */
#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIViewItemTreeElement.h"

#include "CGUIBaseTextField.h"
#include "CGUICheckBox.h"
#include "CGUIImage.h"
#include "CGUILayouter.h"
#include "CGUIRect.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "CGUITreeView.h"
#include "CGUIValue.h"
#include "CGUIViewItemText.h"
#include "ObjectHandle_t.h"

#include <algorithm>

namespace
{
// Box and icon are squares of this share of the cell's height.
constexpr float TREE_ELEMENT_PART_SHARE = 0.8f;
// The parts stand in a row from the left edge.
constexpr Qo_Int32 TREE_ELEMENT_BASE_POINT = 2;
constexpr float TREE_ELEMENT_GAP = 2.0f;

// Keeps the text filling its cell from where it starts to the cell's right
// edge: after the expander was shown or hidden, and when the column was made
// narrower or wider.
class TreeElementTextLayouter : public CGUILayouter
{
public:
    explicit TreeElementTextLayouter(CGUIObject* pText) : CGUILayouter(pText) {}
    bool IsDrivenByParent() override { return true; }
    void DoLayout(const int&) override
    {
        const CGUIObject* pCell = m_pAssociatedObject != nullptr ? m_pAssociatedObject->GetParent() : nullptr;
        if (pCell == nullptr)
            return;
        // A cell 200 wide with the text starting at 20 gives 180. If the column shrinks to 15, the
        // result is 0 and not -5.
        const float fWidth = std::max(0.0f, pCell->GetWidth() - m_pAssociatedObject->GetXPos());
        // An unchanged width is not set again, which avoids needless resize work.
        if (fWidth != m_pAssociatedObject->GetWidth())
            m_pAssociatedObject->SetWidth(fWidth);
    }
};
} // namespace

CGUIViewItemTreeElement::CGUIViewItemTreeElement(CGUIViewItemGeneratorText* pGenerator, const CGUIViewIndex& index,
                                                 CGUITableView* pTableView)
    : CGUIViewItem(index, pTableView, true), m_pExpandBox(nullptr), m_pIcon(nullptr), m_pTextField(nullptr),
      m_pGenerator(pGenerator)
{
}

CGUIViewItemTreeElement::~CGUIViewItemTreeElement() = default;

// The cast is checked at run time because the item can also belong to a plain table view; callers
// must handle null.
CGUITreeView* CGUIViewItemTreeElement::TreeView() const
{
    return dynamic_cast<CGUITreeView*>(m_pTableView);
}

void CGUIViewItemTreeElement::OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x,
                                             unsigned y)
{
    if (pSender == nullptr || pSender != m_pExpandBox)
    {
        CGUIViewItem::OnNotification(value, pSender, x, y);
        return;
    }
    CGUITreeView* pTree = TreeView();
    // SetValue also sets the box, from the row's own state. A notification caused by that matches
    // the row and ends here, so the box and the tree view do not keep triggering each other.
    if (pTree != nullptr && value.ToBool() != pTree->IsRowExpanded(m_ViewIndex.row))
        pTree->SetRowExpanded(m_ViewIndex.row, value.ToBool());
}

// The part pointers must be cleared along with the control, because the null checks in SetSelected
// and ShowExpandBox are what keep those methods off parts that no longer exist.
void CGUIViewItemTreeElement::ForgetObject()
{
    CGUIViewItem::ForgetObject();
    m_pExpandBox = nullptr;
    m_pIcon = nullptr;
    m_pTextField = nullptr;
}

void CGUIViewItemTreeElement::SetValue(const CGUIValue& value)
{
    if (m_pControl == nullptr && CreateObject() == nullptr)
        return;
    CGUIViewItemText::ShowValue(m_pTextField, value);
    const CGUITableModel* pModel = m_pTableView != nullptr ? m_pTableView->GetModel() : nullptr;
    // A row without children hides the box and leaves its selection as it was; the state is set
    // again once the row has children.
    if (pModel == nullptr || !pModel->HasChildren(m_ViewIndex.row))
    {
        ShowExpandBox(false);
        return;
    }
    ShowExpandBox(true);
    const CGUITreeView* pTree = TreeView();
    if (m_pExpandBox != nullptr && pTree != nullptr)
        m_pExpandBox->SetSelected(pTree->IsRowExpanded(m_ViewIndex.row));
}

void CGUIViewItemTreeElement::SetSelected(bool bSelected)
{
    CGUIViewItemText::ApplyStyle(m_pTextField, m_pGenerator, bSelected);
}

CGUIObject* CGUIViewItemTreeElement::CreateObject()
{
    if (m_pControl != nullptr || m_pTableView == nullptr)
        return m_pControl;
    const CGUIRect cell = m_pTableView->GetCellRect(m_ViewIndex);
    const float fWidth = cell.x2 - cell.x1;
    const float fHeight = cell.y2 - cell.y1;
    // A cell 20 high gives parts of 16 by 16 placed at y = 2, which centres them vertically.
    const float fPart = TREE_ELEMENT_PART_SHARE * fHeight;
    const float fPartY = (fHeight - fPart) / 2.0f;
    auto* pComposite = new CGUIRepositionCompositeObject(m_pTableView, cell, TREE_ELEMENT_BASE_POINT,
                                                         TREE_ELEMENT_GAP, ObjectHandle_t(0));
    // Stored before InitObject, so a SetValue during the model update finds the control and does
    // not build a second composite.
    m_pControl = pComposite;

    m_pExpandBox = new CGUICheckBox(pComposite, 0.0f, 0.0f, fPart, fPart, false, ObjectHandle_t(0));
    m_pExpandBox->SetStandardImages();
    m_pExpandBox->SetYPos(fPartY);

    m_pIcon = new CGUIImage(pComposite, 0.0f, 0.0f, fPart, fPart, 0, true, ObjectHandle_t(0));
    m_pIcon->SetInvisible(true);
    m_pIcon->SetYPos(fPartY);

    // A provisional width that leaves out the gaps and counts the hidden icon; the layouter
    // replaces it when Restack runs.
    m_pTextField = new CGUIBaseTextField(pComposite, 0.0f, 0.0f, fWidth - m_pIcon->GetWidth() - m_pExpandBox->GetWidth(),
                                         fHeight, Qo_String(""), false, 0, ObjectHandle_t(0));
    if (CGUIText* pLabel = m_pTextField->GetLabel())
        pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
    // No pointer is kept here: Restack reaches the layouter through the field's GetLayouter.
    new TreeElementTextLayouter(m_pTextField);

    InitObject();
    // Needed even after InitObject, since Restack otherwise runs only from ShowExpandBox, and the
    // parts would stay at x = 0 if the model update brought no value.
    Restack();
    return m_pControl;
}

bool CGUIViewItemTreeElement::HandlesEditing()
{
    return false;
}

void CGUIViewItemTreeElement::InitObject()
{
    if (m_pControl == nullptr || m_pTextField == nullptr)
        return;
    UpdateFromModel();
    // The observer is added after the model update, so during creation the box's first state does
    // not come back to this item as a notification.
    if (m_pExpandBox != nullptr)
        m_pExpandBox->AddSelectionObserver(this);
    m_pTextField->SetFocussable(true);
    CGUIViewItemText::ApplyStyle(m_pTextField, m_pGenerator, false);
}

void CGUIViewItemTreeElement::ShowExpandBox(bool bShow)
{
    if (m_pExpandBox == nullptr)
        return;
    m_pExpandBox->SetInvisible(!bShow);
    Restack();
}

void CGUIViewItemTreeElement::Restack()
{
    auto* pCell = static_cast<CGUIRepositionCompositeObject*>(m_pControl);
    if (pCell == nullptr)
        return;
    // The row keeps the cell's width once its parts have moved, and the text
    // fills what the box leaves.
    const float fCellWidth = pCell->GetWidth();
    // The order matters: the layouter computes from the field's new x position and the cell's
    // restored width, so it has to run last.
    pCell->RepositionChildren();
    pCell->SetWidth(fCellWidth);
    if (m_pTextField != nullptr && m_pTextField->GetLayouter() != nullptr)
        m_pTextField->GetLayouter()->DoLayout(CGUILayouter::REASON_ALL);
}

#endif // VELTRA_PLAYER_BUILD
