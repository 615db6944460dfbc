/*
 * Opens a combo box's list wide enough for its entries and undoes that when the list closes. Open
 * first moves the box out of a scroll view that would cut it, then lets the base open the list,
 * then widens box and list together. UpdateHeaderString is the way back: once the base has run, it
 * narrows the box and returns it to its old parent. The saved parent, position, closed width and
 * shift carry the state between the two, so each opening has to be matched by one closing.
 */
#include "EditorComboBox.h"

#include "CGUI.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIEventHandler.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUIServices.h"
#include "CGUIText.h"

#include <algorithm>

namespace qev
{

EditorComboBox::EditorComboBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                               const float& fHeight, const float& fButtonWidth, const ObjectHandle_t& objectID)
    : CGUIComboBox(pParent, fX, fY, fWidth, fHeight, fButtonWidth, objectID),
      m_fHomeX(0.0f),
      m_fHomeY(0.0f),
      m_fClosedWidth(0.0f),
      m_fShift(0.0f),
      m_bWidened(false)
{
}

EditorComboBox::~EditorComboBox() = default;

void EditorComboBox::Open()
{
    // These cases go straight to the base, which also keeps a box that is already open from being
    // lifted or widened a second time.
    if (GetListBox() == nullptr || GetNumberOfItems() == 0 || IsOpen())
    {
        CGUIComboBox::Open();
        return;
    }
    // Inside its window the list would be cut at the window's edges, and
    // the room it measures there is the window's content, not the screen.
    LiftAboveWindows();
    // Opening may destroy this combo box, so no member is touched after the base call until the
    // pointer has been checked.
    CSafeGUIObjectPtr alive(this);
    CGUIComboBox::Open();
    if (alive.Get() == nullptr)
        return;
    // If the base did not open the list, no closing will follow to undo the lift, so it is undone
    // here.
    if (!IsOpen())
    {
        ReturnToWindow();
        return;
    }
    Widen();
}

void EditorComboBox::UpdateHeaderString()
{
    // Both values are taken before the base call, since it can close the list and move the box.
    const bool bWasOpen = GetListBox() != nullptr && IsOpen();
    const float fOpenX = GetXPos();
    CSafeGUIObjectPtr alive(this);
    CGUIComboBox::UpdateHeaderString();
    // The choice may have made the window build its cells anew.
    if (alive.Get() == nullptr || !bWasOpen)
        return;
    // A combo box that the list's opening moved gets its place from before
    // the widening back from that opening.
    Narrow(GetXPos() == fOpenX);
    // This comes after Narrow: for a lifted box the saved window position then replaces the one
    // Narrow worked on. The other way round, the shift would be added to the saved position.
    ReturnToWindow();
}

float EditorComboBox::WidestEntryWidth() const
{
    CGUIListBox* pList = GetListBox();
    if (pList == nullptr)
        return 0.0f;
    float fWidest = 0.0f;
    for (Qo_UInt32 i = 0; i < pList->GetNumberOfItems(); ++i)
    {
        CGUIListItem* pItem = pList->GetItem(i);
        CGUIText* pText = pItem != nullptr ? pItem->GetLabel() : nullptr;
        if (pText == nullptr)
            continue;
        float fWidth = 0.0f;
        float fHeight = 0.0f;
        pText->GetSingleLineSize(fWidth, fHeight);
        // An inset below TEXT_MARGIN counts as 6: a text 80 wide at inset 2 asks for 80 + 2 * 6 =
        // 92, at inset 10 for 100.
        fWidest = std::max(fWidest, fWidth + 2.0f * std::max(pText->GetTextXPos(), TEXT_MARGIN));
    }
    CGUIScrollBar* pBar = pList->GetVerticalScrollBar();
    if (pBar != nullptr && !pBar->IsInvisible())
        fWidest += pBar->GetWidth();
    return fWidest;
}

void EditorComboBox::LiftAboveWindows()
{
    CGUICompositeObject* pParent = GetParent();
    CGUICompositeObject* pTop = Registry()->GetEventHandler()->GetTopModalDialog();
    if (pTop == nullptr)
        pTop = CGUI::GetInstance();
    // A box that already lies directly in the target, or that is not below it at all, keeps its
    // parent.
    if (pParent == nullptr || pTop == nullptr || pParent == pTop || !CGUIObject::IsDescendantOf(this, pTop))
        return;
    // Only a scroll view cuts what lies in it; elsewhere the list stays in
    // its window, among the objects that take its clicks.
    bool bCut = false;
    for (const CGUIObject* pAncestor = pParent; pAncestor != nullptr && pAncestor != pTop;
         pAncestor = pAncestor->GetParent())
        bCut = bCut || dynamic_cast<const CGUIScrollView*>(pAncestor) != nullptr;
    if (!bCut)
        return;
    m_Home = pParent;
    m_fHomeX = GetXPos();
    m_fHomeY = GetYPos();
    const float fAbsX = pParent->GetAbsXPos() + GetXPos();
    const float fAbsY = pParent->GetAbsYPos() + GetYPos();
    // Called while the box still has its old parent, so that the place it leaves is redrawn.
    InvalidateArea();
    SetParent(pTop);
    // Positions are relative to the parent: a box at 30 in a parent at 200 on the screen gets 230
    // - 50 = 180 in a target at 50.
    SetXPos(fAbsX - pTop->GetAbsXPos());
    SetYPos(fAbsY - pTop->GetAbsYPos());
    UpdateGeometryRecursive();
}

void EditorComboBox::ReturnToWindow()
{
    // Null for a box that was not lifted and for one whose old parent is gone; either way the box
    // stays where it is. Clearing m_Home makes a second call do nothing.
    auto* pHome = dynamic_cast<CGUICompositeObject*>(m_Home.Get());
    m_Home = nullptr;
    if (pHome == nullptr)
        return;
    InvalidateArea();
    SetParent(pHome);
    SetXPos(m_fHomeX);
    SetYPos(m_fHomeY);
    InvalidateArea();
}

void EditorComboBox::SetListWidth(float fWidth)
{
    // The items first: the list lays its items out in rows by its width.
    CGUIListBox* pList = GetListBox();
    for (Qo_UInt32 i = 0; i < pList->GetNumberOfItems(); ++i)
        if (CGUIListItem* pItem = pList->GetItem(i))
            pItem->SetWidth(fWidth);
    pList->SetWidth(fWidth);
    pList->ArrangeItems();
}

void EditorComboBox::Widen()
{
    CGUIListBox* pList = GetListBox();
    CGUIComboBoxHeader* pHeader = GetComboBoxHeader();
    const CGUI* pScreen = CGUI::GetInstance();
    if (pList == nullptr || pHeader == nullptr || pScreen == nullptr)
        return;
    const float fBorder = GetFrameBorderWidth();
    const float fScreenLeft = pScreen->GetAbsXPos();
    const float fScreenRight = fScreenLeft + pScreen->GetWidth();
    // The list never gets narrower than it is, unless the screen less both borders is the smaller;
    // in that case the test below leaves everything as it was.
    const float fListWidth =
        std::min(std::max(pList->GetWidth(), WidestEntryWidth()), pScreen->GetWidth() - 2.0f * fBorder);
    if (fListWidth <= pList->GetWidth())
        return;
    m_fClosedWidth = GetWidth();
    const float fWidth = fListWidth + 2.0f * fBorder;
    const float fAbsX = GetAbsXPos();
    // A box at 900 that becomes 250 wide on a screen from 0 to 1024 would end at 1150, so it
    // shifts left by 126. The upper bound keeps the shift from pushing it past the screen's left
    // edge.
    m_fShift = std::clamp(fAbsX + fWidth - fScreenRight, 0.0f, std::max(0.0f, fAbsX - fScreenLeft));
    InvalidateArea();
    // The header keeps its width and its place on the screen.
    CGUICompositeObject::SetWidth(fWidth);
    // The box moves left by m_fShift and the header moves right by it inside the box, so the two
    // cancel out on the screen.
    SetXPos(GetXPos() - m_fShift);
    pHeader->SetXPos(m_fShift);
    SetListWidth(fListWidth);
    pList->SetXPos(fBorder);
    m_bWidened = true;
    UpdateGeometryRecursive();
    InvalidateArea();
}

void EditorComboBox::Narrow(bool bMoveBack)
{
    // A list that already fitted was not widened, and then m_fClosedWidth holds nothing to go back
    // to.
    if (!m_bWidened)
        return;
    m_bWidened = false;
    InvalidateArea();
    CGUICompositeObject::SetWidth(m_fClosedWidth);
    if (bMoveBack)
        SetXPos(GetXPos() + m_fShift);
    if (CGUIComboBoxHeader* pHeader = GetComboBoxHeader())
        pHeader->SetXPos(0.0f);
    // The list's width is worked out again from the closed box less both borders, and is held at
    // zero for a box narrower than its frame.
    if (GetListBox() != nullptr)
        SetListWidth(std::max(0.0f, m_fClosedWidth - 2.0f * GetFrameBorderWidth()));
    m_fShift = 0.0f;
    InvalidateArea();
}

} // namespace qev
