/*
 * Adapts the framework's tree cell to the editor's look. CreateObject lets the base class build
 * the cell, then gives its expand box the arrow images and a smaller size. ShowExpandBox divides
 * the cell's width between box and text, and CreateObject calls it at the end because the box's
 * size has changed.
 */
#include "CGUIViewItemQEVTreeElement.h"

#include "CGUIBaseTextField.h"
#include "CGUICheckBox.h"
#include "CGUILayoutUtils.h"
#include "CGUIRect.h"
#include "CGUITableView.h"

namespace
{
// The arrows of the editor's standard images: right while collapsed, down
// while expanded, each plain and under the pointer.
constexpr ImageResource_t ARROW_RIGHT = 26;
constexpr ImageResource_t ARROW_RIGHT_HOVER = 27;
constexpr ImageResource_t ARROW_DOWN = 28;
constexpr ImageResource_t ARROW_DOWN_HOVER = 29;
} // namespace

qev::CGUIViewItemQEVTreeElement::CGUIViewItemQEVTreeElement(CGUIViewItemGeneratorText* pGenerator,
                                                           const CGUIViewIndex& index, CGUITableView* pTableView)
    : CGUIViewItemTreeElement(pGenerator, index, pTableView)
{
}

qev::CGUIViewItemQEVTreeElement::~CGUIViewItemQEVTreeElement() = default;

CGUIObject* qev::CGUIViewItemQEVTreeElement::CreateObject()
{
    // An existing control is returned as it is, so the box is set up only once.
    if (m_pControl != nullptr)
        return m_pControl;
    CGUIObject* pCell = CGUIViewItemTreeElement::CreateObject();
    CGUICheckBox* pBox = GetExpandBox();
    if (pCell == nullptr || pBox == nullptr)
        return pCell;
    // Selected is expanded: the down arrow; the hover image under the
    // pointer, on a press and with the focus.
    pBox->SetImages(ARROW_DOWN_HOVER, ARROW_DOWN_HOVER, ARROW_DOWN_HOVER, ARROW_DOWN, ARROW_DOWN, ARROW_RIGHT_HOVER,
                    ARROW_RIGHT_HOVER, ARROW_RIGHT_HOVER, ARROW_RIGHT, ARROW_RIGHT);
    pBox->SetCheckBoxLayout(CGUIBaseCheckBox::ICON_LEFT_CENTERED);
    // 12 * 0.7 gives an edge of 8.4.
    const float fSize = EXPAND_BOX_SIZE * EXPAND_BOX_SCALE;
    pBox->SetWidth(fSize);
    pBox->SetHeight(fSize);
    pBox->SetIconRect(CGUIRect(0.0f, 0.0f, fSize, fSize));
    CGUILayoutUtils::AlignObjectToObject(pBox, CGUILayoutUtils::ALIGN_VCENTER, pCell);
    // Keeps the box's visibility and only recomputes the text width for the new box size.
    ShowExpandBox(!pBox->IsInvisible());
    return pCell;
}

void qev::CGUIViewItemQEVTreeElement::ShowExpandBox(bool bShow)
{
    CGUICheckBox* pBox = GetExpandBox();
    CGUIBaseTextField* pText = GetTextField();
    if (pBox != nullptr && pText != nullptr && m_pTableView != nullptr)
    {
        const CGUIRect cell = m_pTableView->GetCellRect(m_ViewIndex);
        // In a cell 200 wide the text gets 191.6 beside the box and 200 without it.
        const float fBox = bShow ? pBox->GetWidth() : 0.0f;
        pText->SetWidth(cell.x2 - cell.x1 - fBox);
    }
    CGUIViewItemTreeElement::ShowExpandBox(bShow);
}
