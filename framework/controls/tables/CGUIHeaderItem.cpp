/*
 * Sizes, labels and draws one header cell of a table view, and turns a drag at its right edge into
 * a new column width. Update pulls size, label, image and colours from the view and its model, so
 * it has to run again whenever those change. A resize runs from DoButtonDown, which stores the
 * grabbed x in m_fResizeAnchor, through DoDrag, which shifts that anchor along with the width, to
 * DoDragEnd, which resets it to -1. The sort setters only change state and invalidate the area;
 * DoDraw picks the indicator from that state.
 */
#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIHeaderItem.h"

#include "CGUIComponentRegistry.h"
#include "CGUIRect.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGfxWrap.h"

namespace
{
// The grip's width at the right edge, beside the grid line.
constexpr float GRIP_WIDTH = 4.0f;
// The sort indicator's distance from the right edge.
constexpr float SORT_IMAGE_MARGIN = 5.0f;
// The label's distance from the left edge.
constexpr float LABEL_INSET = 2.0f;
} // namespace

CGUIHeaderItem::CGUIHeaderItem(CGUICompositeObject* pParent, Qo_UInt32 uiViewColumn, CGUITableView* pTableView,
                               Qo_UInt32 uiModelColumn)
    : CGUIBaseTextField(pParent, 0.0f, 0.0f, 0.0f, 0.0f, Qo_String(" "), false,
                        pTableView != nullptr ? pTableView->GetHeaderColor() : 0xFFFFFFFFu, ObjectHandle_t(0)),
      m_pTableView(pTableView), m_uiViewColumn(uiViewColumn), m_uiModelColumn(uiModelColumn), m_fResizeAnchor(-1.0f),
      m_bSorted(false), m_bAscending(false)
{
    // The base was built with zero size and a placeholder label; this fills in the real ones.
    // Without a view it changes nothing.
    Update();
}

CGUIHeaderItem::~CGUIHeaderItem() = default;

float CGUIHeaderItem::GripStart() const
{
    // For a cell at x 100 with width 80 and a grid line of 1, the grip starts at 100 + 80 - 4 - 1
    // = 175.
    const float fLineWidth = m_pTableView != nullptr ? m_pTableView->GetGridLineWidth() : 0.0f;
    return GetCurrentAbsXPos() + GetWidth() - GRIP_WIDTH - fLineWidth;
}

bool CGUIHeaderItem::DoButtonDown(const float& fX, const float& /*fY*/)
{
    // -1 marks a press outside the grip, which makes DoDrag ignore the moves that follow.
    m_fResizeAnchor = (fX >= GripStart() && fX <= GetCurrentAbsXPos() + GetWidth()) ? fX : -1.0f;
    return true;
}

bool CGUIHeaderItem::DoDrag(const float& fDx, const float& /*fDy*/, const float& fX, const float& /*fY*/)
{
    if (m_fResizeAnchor <= 0.0f || m_pTableView == nullptr)
        return false;
    const float fHalf = GetWidth() / 2.0f;
    // The pointer has to be on the side of the anchor it is moving towards, at most half a cell
    // away. With anchor 178 and width 80, a move right counts from 178 to 218 and a move left from
    // 138 to 178. A pointer that has run ahead of the edge therefore has to come back to it before
    // the width changes again.
    const bool bNear = fDx >= 0.0f ? (m_fResizeAnchor <= fX && fX <= m_fResizeAnchor + fHalf)
                                   : (m_fResizeAnchor - fHalf <= fX && fX <= m_fResizeAnchor);
    if (!bNear)
        return false;
    // The anchor follows only a width the view accepted, so it stays with the column's edge.
    if (m_pTableView->SetColumnWidth(m_uiViewColumn, m_pTableView->GetColumnWidth(m_uiViewColumn) + fDx, true))
        m_fResizeAnchor += fDx;
    return false;
}

bool CGUIHeaderItem::DoDragEnd(const float& /*fX*/, const float& /*fY*/)
{
    m_fResizeAnchor = -1.0f;
    return true;
}

bool CGUIHeaderItem::DoDraw()
{
    CGUIBaseTextField::DoDraw();
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    const float fRight = fX + GetWidth();
    if (m_HeaderImage.Get() != 0)
    {
        const float fImageWidth = static_cast<float>(m_HeaderImage.GetWidth());
        pGfx->BlitImgExt(m_HeaderImage.Get(), fX + (GetWidth() - fImageWidth) / 2.0f, fY,
                         fImageWidth, static_cast<float>(m_HeaderImage.GetHeight()), false, 255);
    }
    if (IsHighlighted() && m_pTableView != nullptr)
    {
        pGfx->SetForegroundColor(m_pTableView->GetGridLineColor());
        // Covers the grip and the grid line beside it, up to the cell's right edge.
        pGfx->FilledRect(CGUIRect(GripStart(), fY, fRight, fY + GetHeight()));
    }
    if (m_bSorted)
    {
        const CGUIRequestedImage& image = m_bAscending ? m_AscendingImage : m_DescendingImage;
        if (image.Get() != 0)
        {
            const float fWidth = static_cast<float>(image.GetWidth());
            const float fHeight = static_cast<float>(image.GetHeight());
            pGfx->BlitImgExt(image.Get(), fRight - fWidth - SORT_IMAGE_MARGIN, fY + (GetHeight() - fHeight) / 2.0f,
                             fWidth, fHeight, false, 255);
        }
    }
    return true;
}

void CGUIHeaderItem::Update()
{
    if (m_pTableView == nullptr)
        return;
    const bool bVerticalLines = m_pTableView->HasVerticalGridLines();
    const float fLineWidth = m_pTableView->GetGridLineWidth();
    float fWidth = m_pTableView->GetColumnWidth(m_uiViewColumn);
    // The first column also carries the line at its left edge. With a column width of 80 and a
    // line of 1, column 0 becomes 82 wide and the others 81.
    if (bVerticalLines)
        fWidth += m_uiViewColumn == 0 ? 2.0f * fLineWidth : fLineWidth;
    SetWidth(fWidth);
    SetHeight(m_pTableView->GetHeaderHeight());
    CGUIText* pLabel = GetLabel();
    if (pLabel != nullptr)
    {
        pLabel->SetTextXPos(bVerticalLines && m_uiViewColumn == 0 ? fLineWidth + LABEL_INSET : LABEL_INSET);
        pLabel->SetTextWidth(GetWidth());
        pLabel->SetTextHeight(GetHeight());
        const CGUITableModel* pModel = m_pTableView->GetModel();
        if (pModel != nullptr)
        {
            // A text id other than 0 takes precedence over the column's name.
            const Qo_Int32 iTextID = pModel->GetColumnTextID(m_uiModelColumn);
            if (iTextID != 0)
                SetLabel(static_cast<int>(iTextID));
            else
                SetLabel(pModel->GetColumnName(m_uiModelColumn));
            m_HeaderImage.Set(pModel->GetColumnImage(m_uiModelColumn));
        }
        // Fetched again, so that the styling below reaches the label that is in place after
        // SetLabel.
        pLabel = GetLabel();
        pLabel->SetFont(m_pTableView->GetHeaderFont());
        pLabel->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_LEFT);
        const Qo_UInt32 uiColor = m_pTableView->GetHeaderTextColor();
        pLabel->SetTextColors(uiColor, uiColor, uiColor, uiColor);
    }
    SetBackgroundColor(m_pTableView->GetHeaderColor());
}

void CGUIHeaderItem::SetSortImages(ImageResource_t ascending, ImageResource_t descending)
{
    if (ascending == m_AscendingImage.Get() && descending == m_DescendingImage.Get())
        return;
    m_AscendingImage.Set(ascending);
    m_DescendingImage.Set(descending);
    InvalidateArea();
}

void CGUIHeaderItem::SetSorted(bool bSorted)
{
    // Reads the old m_bSorted, so it has to come before the assignment below. Two calls with true
    // give ascending, then descending; after a false, the next true starts ascending again.
    if (bSorted)
        m_bAscending = m_bSorted ? !m_bAscending : true;
    m_bSorted = bSorted;
    InvalidateArea();
}

#endif // VELTRA_PLAYER_BUILD
