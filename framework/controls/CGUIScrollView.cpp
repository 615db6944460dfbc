/*
 * Shows a content larger than its own area through a clipping container and moves it with two
 * scroll bars. The view has three direct children in a fixed order: the clipping container, the
 * horizontal bar and the vertical bar; the scrolled container is child 0 of the clipping container
 * and takes the objects added later. Changes of size, bar side or children lead to
 * AdjustScrollBars, which places the bars, fits the clipping container, settles which bars show,
 * sets their ranges and then brings the focussed object into view. Scrolling itself only changes
 * bar values; the bars move the content. With an inertia above 1 the way to an object is split
 * into steps that the timer drives through DoAnimate.
 */
#include "CGUIScrollView.h"

#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUIServices.h"
#include "CGUISlider.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "ControlClassID.h"
#include "RangeArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// 4: whether the view arranges its bars beside the content.
constexpr unsigned SCROLL_VIEW_CLASS_VERSION = 4;
// ReadFromStream tells the accepted layouts apart: version 2 has the settings ahead of the base
// class data, later versions have them behind it.
constexpr unsigned SCROLL_VIEW_OLDEST_VERSION = 2;
// The period of the gliding steps.
constexpr unsigned SCROLLING_TIMER_INTERVAL = 25;
// The thickness of both bars.
constexpr float BAR_SIZE = 20.0f;
// Each pass of the bar loop may change a visibility; two changes settle it,
// the rest is a guard against a content that resizes itself with the view.
constexpr int MAX_BAR_PASSES = 4;

// A missing bar counts as hidden, so the geometry code gives it no space and needs no null check
// of its own.
bool IsShown(const CGUIScrollBar* pBar)
{
    return pBar != nullptr && !pBar->IsInvisible();
}

// A bar whose range can be read: one read from a stream may lack its
// slider, and then the operations that need the range leave it alone.
bool ScrollViewHasRange(CGUIScrollBar* pBar)
{
    return pBar != nullptr && pBar->GetSlider() != nullptr;
}

// Takes 64 bits because callers add a step or distance to an int value; the sum is saturated here
// instead of overflowing, and the bar then limits it to its range.
void SetBarValue(CGUIScrollBar* pBar, int64_t iValue)
{
    pBar->SetValue(CGUIValue(SaturateToInt(iValue)));
}

// The distance that brings one side of the object into the viewport: the
// nearer edge moves in, an object longer than the viewport aligns its start
// (cached position) with the viewport's start.
struct AxisDistance_t
{
    // Zero or negative when the object fits: how far it begins before the viewport.
    float fNear;
    // Zero or positive when the object fits: how far it ends beyond the viewport.
    float fFar;
};

// A positive result means that the bar value must grow. With a viewport from 0 to 100, an object
// at 130 with length 20 gives near 0 and far 50; scrolling by 50 puts it at 80 to 100, flush with
// the far edge.
AxisDistance_t DistanceOf(float fStart, float fLength, float fCachedStart, float fViewStart, float fViewEnd)
{
    if (fLength > fViewEnd - fViewStart)
        return {fCachedStart - fViewStart, fCachedStart - fViewStart};
    return {std::min(0.0f, fStart - fViewStart), std::max(0.0f, fStart + fLength - fViewEnd)};
}

// For an object that fits, at most one of the two distances is not zero, so the larger magnitude
// is the one to travel. For a longer object both are equal and the near one is returned.
float Choose(const AxisDistance_t& distance)
{
    return std::fabs(distance.fFar) > std::fabs(distance.fNear) ? distance.fFar : distance.fNear;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIScrollView::CGUIScrollView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                               const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    // The fields must be set before the parts are built: each part that joins the view runs
    // AddObject, which reads the part pointers and adjusts the bars.
    InitFields(AUTOMATIC);
    BuildParts();
}

CGUIScrollView::CGUIScrollView(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, rect, objectID)
{
    InitFields(AUTOMATIC);
    BuildParts();
}

CGUIScrollView::CGUIScrollView() : CGUICompositeObject()
{
    // No parts are built here; ReadFromStream brings them and overwrites both policies. Until then
    // the methods work with null part pointers.
    InitFields(ALWAYS_VISIBLE);
    m_iSavedHorizontal = 0;
    m_iSavedVertical = 0;
}

void CGUIScrollView::InitFields(int iPolicy)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIScrollView");
    SetClassTagName(ClassTagName);
    m_pClippingContainer = nullptr;
    m_pHorizontalBar = nullptr;
    m_pVerticalBar = nullptr;
    m_iVerticalPolicy = iPolicy;
    m_iHorizontalPolicy = iPolicy;
    // An inertia of 1 means that ScrollToObject jumps the whole distance at once without the
    // timer.
    m_fInertia = 1.0f;
    m_fViewportXBorder = 0.0f;
    m_fViewportYBorder = 0.0f;
    m_iSavedHorizontal = -1;
    m_iSavedVertical = -1;
    m_bVerticalOnRight = true;
    m_bHorizontalAtBottom = true;
    m_bArrangeScrollbars = true;
    m_bGrowScrolledContainer = true;
}

// The order of creation fixes the child indices 0, 1 and 2 by which FindParts identifies the parts
// after a read. AddObject also counts on these three being complete before content arrives.
void CGUIScrollView::BuildParts()
{
    const float fWidth = GetWidth();
    const float fHeight = GetHeight();
    // Each part joins the view through its parent argument while it is being
    // built, before it is a composite or a bar; so the members are filled
    // here rather than by AddObject.
    m_pClippingContainer = new CGUICompositeObject(this, 0.0f, 0.0f, fWidth, fHeight, 0);
    m_pClippingContainer->SetClickThrough(true);
    // Built without a parent and then added to the clipping container, so it becomes that
    // container's child 0, where GetScrolledContainer looks, and never a direct child of the view.
    auto* pScrolled = new CGUICompositeObject(nullptr, 0.0f, 0.0f, fWidth, fHeight, 0);
    m_pClippingContainer->AddObject(pScrolled);
    pScrolled->SetClickThrough(true);

    // The initial maximum of 1 is only a start; SetVisibleSize, called at the end of
    // AdjustScrollBars, fits the range to the content.
    auto* pHorizontal = new CGUIScrollBar(this, pScrolled, 1, 0, CGUIBaseSlider::HORIZONTAL, 0);
    m_pHorizontalBar = pHorizontal;
    pHorizontal->SetHeight(BAR_SIZE);
    pHorizontal->SetWidth(fWidth);
    auto* pVertical = new CGUIScrollBar(this, pScrolled, 1, 0, CGUIBaseSlider::VERTICAL, 0);
    m_pVerticalBar = pVertical;
    pVertical->SetHeight(fHeight);
    pVertical->SetWidth(BAR_SIZE);
    pHorizontal->SetFocussable(false);
    pVertical->SetFocussable(false);

    // The adjustments triggered while the parts were joining ran with incomplete pointers and
    // sizes, so the layout is done once more with everything in place.
    AdjustScrollBars();
    m_iSavedHorizontal = -1;
    m_iSavedVertical = -1;
    m_pClippingContainer->SetTagName(Qo_String("GUIClippingContainer"));
    pScrolled->SetTagName(Qo_String("GUIScrolledContainer"));
    pHorizontal->SetTagName(Qo_String("GUIHorizontalScrollBar"));
    pVertical->SetTagName(Qo_String("GUIVerticalScrollBar"));
}

CGUIScrollView::~CGUIScrollView() = default;

// --- parts -----------------------------------------------------------------------------

CGUICompositeObject* CGUIScrollView::GetScrolledContainer() const
{
    // The scrolled container is looked up on each call instead of being stored, so no pointer to
    // it has to be kept up to date. A result that is not null also implies that the clipping
    // container exists, which other methods rely on.
    if (m_pClippingContainer == nullptr)
        return nullptr;
    CGUIObject* pChild = m_pClippingContainer->GetChild(0);
    return pChild != nullptr && pChild->IsComposite() ? static_cast<CGUICompositeObject*>(pChild) : nullptr;
}

CGUICompositeObject* CGUIScrollView::GetClippingContainer() const
{
    return m_pClippingContainer;
}

// Up to three direct children are taken as the parts, filling the pointers in order of arrival:
// clipping container, horizontal bar, vertical bar. Once they exist, further objects go into the
// scrolled container.
bool CGUIScrollView::AddObject(CGUIObject* pObject)
{
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    bool bAdded = false;
    // The child count is needed besides the container: while the bars are being added the scrolled
    // container already exists, and without this test they would land inside the content.
    if (pScrolled != nullptr && GetChildCount() > 2)
    {
        bAdded = pScrolled->AddObject(pObject);
    }
    else
    {
        bAdded = CGUICompositeObject::AddObject(pObject);
        if (bAdded && pObject->IsComposite())
        {
            auto* pBar = dynamic_cast<CGUIScrollBar*>(pObject);
            if (m_pClippingContainer == nullptr)
                m_pClippingContainer = static_cast<CGUICompositeObject*>(pObject);
            else if (pBar != nullptr && m_pHorizontalBar == nullptr)
                m_pHorizontalBar = pBar;
            else if (pBar != nullptr && m_pVerticalBar == nullptr)
                m_pVerticalBar = pBar;
        }
    }
    // During a hold the request is only noted, so a series of additions costs one layout at the
    // end.
    if (m_uiBarHolds != 0)
        m_bBarsPending = true;
    else
        AdjustScrollBars();
    return bAdded;
}

// Only the release that ends the last hold adjusts the bars, and only when an addition asked for
// it. With two holds and three additions, the first release does nothing and the second runs a
// single adjustment. A release without a hold is ignored.
void CGUIScrollView::ReleaseBarAdjustment()
{
    if (m_uiBarHolds == 0 || --m_uiBarHolds != 0 || !m_bBarsPending)
        return;
    m_bBarsPending = false;
    AdjustScrollBars();
}

bool CGUIScrollView::RemoveObject(CGUIObject* pObject)
{
    // The parts are direct children and must be removed from the view itself; other objects are
    // looked for in the scrolled container, matching where AddObject puts them.
    const bool bPart =
        pObject != nullptr && (pObject == m_pClippingContainer || pObject == m_pHorizontalBar || pObject == m_pVerticalBar);
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    bool bRemoved = false;
    if (!bPart && pScrolled != nullptr)
    {
        bRemoved = pScrolled->RemoveObject(pObject);
    }
    else
    {
        bRemoved = CGUICompositeObject::RemoveObject(pObject);
        if (pObject == m_pClippingContainer)
            m_pClippingContainer = nullptr;
        if (pObject == m_pHorizontalBar)
            m_pHorizontalBar = nullptr;
        if (pObject == m_pVerticalBar)
            m_pVerticalBar = nullptr;
    }
    AdjustScrollBars();
    return bRemoved;
}

// Sets the part pointers by child index, replacing whatever AddObject assigned by order of
// arrival. A missing part is logged and stays null.
void CGUIScrollView::FindParts()
{
    m_pClippingContainer = GetChild(0) != nullptr && GetChild(0)->IsComposite()
                               ? static_cast<CGUICompositeObject*>(GetChild(0))
                               : nullptr;
    // The cast gives null both for a missing child and for a child of another type.
    m_pHorizontalBar = dynamic_cast<CGUIScrollBar*>(GetChild(1));
    m_pVerticalBar = dynamic_cast<CGUIScrollBar*>(GetChild(2));
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    if (m_pClippingContainer != nullptr)
        m_pClippingContainer->SetClickThrough(true);
    // Both bars are tied to the container found in this view, since AdjustScrollBars skips the
    // range and length of a bar without a scrolled object.
    if (pScrolled != nullptr)
    {
        pScrolled->SetClickThrough(true);
        for (CGUIScrollBar* pBar : {m_pHorizontalBar, m_pVerticalBar})
            if (pBar != nullptr)
                pBar->SetScrolledObject(pScrolled);
    }
    if (m_pClippingContainer != nullptr)
        m_pClippingContainer->SetTagName(Qo_String("GUIClippingContainer"));
    else
        LogError("CGUIScrollView::ReadFromStream(): Could not find Clipper. \n");
    if (pScrolled != nullptr)
        pScrolled->SetTagName(Qo_String("GUIScrolledContainer"));
    else
        LogError("CGUIScrollView::ReadFromStream(): Could not find Container. \n");
    if (m_pHorizontalBar != nullptr)
        m_pHorizontalBar->SetTagName(Qo_String("GUIHorizontalScrollBar"));
    else
        LogError("CGUIScrollView::ReadFromStream(): Could not find horizontal ScrollBar. \n");
    if (m_pVerticalBar != nullptr)
        m_pVerticalBar->SetTagName(Qo_String("GUIVerticalScrollBar"));
    else
        LogError("CGUIScrollView::ReadFromStream(): Could not find vertical ScrollBar. \n");
}

// --- settings --------------------------------------------------------------------------

void CGUIScrollView::SetVerticalScrollbarPolicy(int iPolicy)
{
    // Only stored: the visibility changes with the next AdjustScrollBars. A value other than the
    // three known policies leaves the bar as it is.
    m_iVerticalPolicy = iPolicy;
}

void CGUIScrollView::SetHorizontalScrollbarPolicy(int iPolicy)
{
    m_iHorizontalPolicy = iPolicy;
}

void CGUIScrollView::SetScrollingInertia(float fInertia)
{
    // Rejects values below 1 and NaN, keeping the previous inertia, because ScrollToObject divides
    // by it.
    if (fInertia >= 1.0f)
        m_fInertia = fInertia;
}

void CGUIScrollView::SetViewportBorders(float fXBorder, float fYBorder)
{
    // Each border is checked by itself, so a negative one keeps its old value while the other is
    // still taken.
    if (fXBorder >= 0.0f)
        m_fViewportXBorder = fXBorder;
    if (fYBorder >= 0.0f)
        m_fViewportYBorder = fYBorder;
}

void CGUIScrollView::SetVerticalScrollbarOnRight(bool bOnRight)
{
    if (bOnRight == m_bVerticalOnRight)
        return;
    m_bVerticalOnRight = bOnRight;
    AdjustScrollBars();
}

void CGUIScrollView::SetHorizontalScrollbarAtBottom(bool bAtBottom)
{
    if (bAtBottom == m_bHorizontalAtBottom)
        return;
    m_bHorizontalAtBottom = bAtBottom;
    AdjustScrollBars();
}

bool CGUIScrollView::IsVerticalScrollbarOnRight() const
{
    return m_pVerticalBar != nullptr && m_bVerticalOnRight;
}

bool CGUIScrollView::IsHorizontalScrollbarAtBottom() const
{
    return m_pHorizontalBar != nullptr && m_bHorizontalAtBottom;
}

void CGUIScrollView::SaveScrollPositions()
{
    // A bar without a readable range keeps -1 as its saved position.
    m_iSavedHorizontal = -1;
    m_iSavedVertical = -1;
    if (ScrollViewHasRange(m_pHorizontalBar))
        m_iSavedHorizontal = m_pHorizontalBar->GetRange().GetValue();
    if (ScrollViewHasRange(m_pVerticalBar))
        m_iSavedVertical = m_pVerticalBar->GetRange().GetValue();
}

void CGUIScrollView::RestoreScrollPositions()
{
    // The saved value is limited by the range as it is now: a saved 300 becomes 120 if the content
    // has since shrunk to a maximum of 120.
    if (m_pHorizontalBar != nullptr)
        SetBarValue(m_pHorizontalBar, m_iSavedHorizontal);
    if (m_pVerticalBar != nullptr)
        SetBarValue(m_pVerticalBar, m_iSavedVertical);
}

void CGUIScrollView::StartScrollingTimer()
{
    CGUITimer* pTimer = Registry()->GetTimer();
    // Checked first so that the view is registered once, although each gliding step asks for the
    // timer again.
    if (!pTimer->HasCallback(this))
        pTimer->AddCallback(SCROLLING_TIMER_INTERVAL, this);
}

void CGUIScrollView::StopScrollingTimer()
{
    Registry()->GetTimer()->RemoveCallback(this);
}

// --- geometry --------------------------------------------------------------------------

void CGUIScrollView::SetWidth(const float& fWidth)
{
    // An unchanged width skips the whole layout. Otherwise the base class must store the new width
    // first, as AdjustScrollBars reads it back.
    if (fWidth == GetWidth())
        return;
    CGUICompositeObject::SetWidth(fWidth);
    AdjustScrollBars();
}

void CGUIScrollView::SetHeight(const float& fHeight)
{
    if (fHeight == GetHeight())
        return;
    CGUICompositeObject::SetHeight(fHeight);
    AdjustScrollBars();
}

void CGUIScrollView::AdjustClippingContainer()
{
    // The bars' positions must be up to date before this runs, because the free area is computed
    // from them. In a view 200 wide, a bar 20 wide on the right stands at 180 and leaves 0 to 180;
    // on the left it leaves 20 to 200.
    if (!m_bArrangeScrollbars || m_pClippingContainer == nullptr)
        return;
    // The container covers exactly what the visible bars leave free; its
    // extent is measured from its new place, so that a bar that changes
    // sides leaves no gap behind.
    float fX = 0.0f;
    if (IsShown(m_pVerticalBar) && !m_bVerticalOnRight)
        fX = m_pVerticalBar->GetXPos() + m_pVerticalBar->GetWidth();
    float fWidth = GetWidth() - fX;
    if (IsShown(m_pVerticalBar) && m_bVerticalOnRight)
        fWidth = m_pVerticalBar->GetXPos() - fX;
    float fY = 0.0f;
    if (IsShown(m_pHorizontalBar) && !m_bHorizontalAtBottom)
        fY = m_pHorizontalBar->GetYPos() + m_pHorizontalBar->GetHeight();
    float fHeight = GetHeight() - fY;
    if (IsShown(m_pHorizontalBar) && m_bHorizontalAtBottom)
        fHeight = m_pHorizontalBar->GetYPos() - fY;

    m_pClippingContainer->SetXPos(fX);
    m_pClippingContainer->SetYPos(fY);
    // The position is already set at this point; only an unchanged size ends the work, since the
    // content's minimum size depends on size alone.
    if (fWidth == m_pClippingContainer->GetWidth() && fHeight == m_pClippingContainer->GetHeight())
        return;
    // A view smaller than its bars would give a negative extent, which becomes 0.
    m_pClippingContainer->SetWidth(std::max(0.0f, fWidth));
    m_pClippingContainer->SetHeight(std::max(0.0f, fHeight));
    GrowScrolledContainer();
    InvalidateArea();
}

void CGUIScrollView::GrowScrolledContainer()
{
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    if (!m_bGrowScrolledContainer || pScrolled == nullptr)
        return;
    // Starting from the clipping container's size keeps the content at least as large as the
    // visible area. The size is computed afresh, so it also shrinks when children are gone: 180
    // visible and a child at 150 with width 100 give 250.
    float fNeededWidth = m_pClippingContainer->GetWidth();
    float fNeededHeight = m_pClippingContainer->GetHeight();
    const Qo_TListDoubleLinked<CGUIObject*>& children = pScrolled->GetChildList();
    for (const Qo_TListNode<CGUIObject*>* pNode = children.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const CGUIObject* pChild = pNode->m_Element;
        if (pChild == nullptr || pChild->IsInvisible())
            continue;
        fNeededWidth = std::max(fNeededWidth, pChild->GetXPos() + pChild->GetWidth());
        fNeededHeight = std::max(fNeededHeight, pChild->GetYPos() + pChild->GetHeight());
    }
    pScrolled->SetWidth(fNeededWidth);
    pScrolled->SetHeight(fNeededHeight);
}

// Returns whether the visibility changed, which tells AdjustScrollBars to run another pass.
bool CGUIScrollView::ApplyPolicy(CGUIScrollBar* pBar, int iPolicy, bool bVertical)
{
    const bool bWasShown = !pBar->IsInvisible();
    bool bShown = bWasShown;
    switch (iPolicy)
    {
    case AUTOMATIC:
    {
        // Hidden exactly when the content, at its current scroll position,
        // ends inside the visible area.
        const CGUIObject* pContent = pBar->GetScrolledObject();
        if (pContent == nullptr)
            break;
        const float fVisible = bVertical ? m_pClippingContainer->GetHeight() : m_pClippingContainer->GetWidth();
        const float fLength = bVertical ? pContent->GetHeight() : pContent->GetWidth();
        const float fPosition = bVertical ? pContent->GetYPos() : pContent->GetXPos();
        // Both tests matter. A content of 150 scrolled by -50 in a visible 100 ends exactly at the
        // edge, yet it still needs its bar to scroll back; the length test keeps the bar shown.
        bShown = !(fVisible >= fLength && fVisible >= fLength + fPosition);
        break;
    }
    case ALWAYS_VISIBLE:
        bShown = true;
        break;
    case NEVER_VISIBLE:
        bShown = false;
        break;
    default:
        break;
    }
    if (bShown == bWasShown)
        return false;
    pBar->SetInvisible(!bShown);
    // Done at once so that the other bar is judged by the area that remains after this change.
    AdjustClippingContainer();
    return true;
}

// Shortens each bar where the other one is shown, so that they do not overlap in the corner. With
// a view height of 200 and the horizontal bar at 180, the vertical bar runs from 0 to 180. The
// positions across the bars must have been set by AdjustScrollBars.
void CGUIScrollView::ArrangeBarLengths()
{
    if (m_pVerticalBar != nullptr && m_pVerticalBar->GetScrolledObject() != nullptr)
    {
        // A bar that changed sides leaves no gap behind: the top is 0 unless
        // the other bar takes it.
        const float fTop = IsShown(m_pHorizontalBar) && !m_bHorizontalAtBottom ? m_pHorizontalBar->GetHeight() : 0.0f;
        const float fBottom =
            IsShown(m_pHorizontalBar) && m_bHorizontalAtBottom ? m_pHorizontalBar->GetYPos() : GetHeight();
        m_pVerticalBar->SetYPos(fTop);
        m_pVerticalBar->SetHeight(fBottom - fTop);
    }
    if (m_pHorizontalBar != nullptr && m_pHorizontalBar->GetScrolledObject() != nullptr)
    {
        const float fLeft = IsShown(m_pVerticalBar) && !m_bVerticalOnRight ? m_pVerticalBar->GetWidth() : 0.0f;
        const float fRight = IsShown(m_pVerticalBar) && m_bVerticalOnRight ? m_pVerticalBar->GetXPos() : GetWidth();
        m_pHorizontalBar->SetXPos(fLeft);
        m_pHorizontalBar->SetWidth(fRight - fLeft);
    }
}

// The order of steps matters: bar positions, clipping container, content size, visibility, and
// last the ranges. Without a scrolled container only the bar positions are set.
void CGUIScrollView::AdjustScrollBars()
{
    if (m_bArrangeScrollbars)
    {
        if (m_pHorizontalBar != nullptr)
            m_pHorizontalBar->SetYPos(m_bHorizontalAtBottom ? GetHeight() - m_pHorizontalBar->GetHeight() : 0.0f);
        if (m_pVerticalBar != nullptr)
            m_pVerticalBar->SetXPos(m_bVerticalOnRight ? GetWidth() - m_pVerticalBar->GetWidth() : 0.0f);
    }
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    if (pScrolled == nullptr)
        return;
    AdjustClippingContainer();
    // Needed besides the call above, which grows the content only when the clipping container's
    // size changed; children may have changed while it stayed the same.
    GrowScrolledContainer();

    // One bar can force the other. In a 200 by 200 view with hidden automatic bars and a child of
    // 300 by 190, the first pass shows the horizontal bar, leaving a height of 180; the second
    // shows the vertical bar, as 190 no longer fits; the third finds no change and ends.
    for (int iPass = 0; iPass < MAX_BAR_PASSES; ++iPass)
    {
        bool bChanged = false;
        if (m_pVerticalBar != nullptr)
            bChanged = ApplyPolicy(m_pVerticalBar, m_iVerticalPolicy, true);
        // The call stands left of the operator so that it runs even when the vertical bar has
        // already changed.
        if (m_pHorizontalBar != nullptr)
            bChanged = ApplyPolicy(m_pHorizontalBar, m_iHorizontalPolicy, false) || bChanged;
        if (m_bArrangeScrollbars)
            ArrangeBarLengths();
        // With a single bar there is no mutual influence, so one pass is enough.
        if (!bChanged || m_pVerticalBar == nullptr || m_pHorizontalBar == nullptr)
            break;
    }

    // Also covers a view that does not grow its container: the content never ends up smaller than
    // the visible area.
    pScrolled->SetWidth(std::max(pScrolled->GetWidth(), m_pClippingContainer->GetWidth()));
    pScrolled->SetHeight(std::max(pScrolled->GetHeight(), m_pClippingContainer->GetHeight()));
    // The ranges come after the loop because they depend on the final visible lengths.
    if (m_pVerticalBar != nullptr && m_pVerticalBar->GetScrolledObject() != nullptr)
        m_pVerticalBar->SetVisibleSize(m_pClippingContainer->GetHeight());
    if (m_pHorizontalBar != nullptr && m_pHorizontalBar->GetScrolledObject() != nullptr)
        m_pHorizontalBar->SetVisibleSize(m_pClippingContainer->GetWidth());
    // The new layout may have pushed the focussed object out of the visible area.
    ScrollToFocussed();
}

// --- scrolling -------------------------------------------------------------------------

void CGUIScrollView::ScrollToFocussed()
{
    CGUIObject* pFocussed = Registry()->GetEventHandler()->GetFocussedObject();
    // Focus outside this view scrolls nothing.
    if (pFocussed != nullptr && IsDescendantOf(pFocussed, this))
        ScrollToObject(pFocussed);
}

// Moves both bars so that the object comes into the viewport, in one jump or by one gliding step
// per call. An object that is null or not inside the view, or one that is already fully visible,
// ends a running glide.
void CGUIScrollView::ScrollToObject(CGUIObject* pObject)
{
    CGUITimer* pTimer = Registry()->GetTimer();
    if (pObject == nullptr || !IsDescendantOf(pObject, this))
    {
        if (pTimer->HasCallback(this))
            StopScrollingTimer();
        return;
    }
    // Both axes are handled together below, so both ranges must be readable.
    if (!ScrollViewHasRange(m_pHorizontalBar) || !ScrollViewHasRange(m_pVerticalBar) || m_pClippingContainer == nullptr)
        return;
    CGUIRect viewport = m_pClippingContainer->GetAbsRect();
    // The borders narrow the target area on all four sides, so an object stops that far from the
    // edge of the visible area.
    viewport = CGUIRect(viewport.x1 + m_fViewportXBorder, viewport.y1 + m_fViewportYBorder,
                        viewport.x2 - m_fViewportXBorder, viewport.y2 - m_fViewportYBorder);
    const CGUIRect object = pObject->GetAbsRect();
    if (viewport.valid && object.valid && object.x1 >= viewport.x1 && object.x1 < viewport.x2 &&
        object.y1 >= viewport.y1 && object.y1 < viewport.y2 && object.x2 <= viewport.x2 && object.y2 <= viewport.y2)
    {
        if (pTimer->HasCallback(this))
            StopScrollingTimer();
        return;
    }
    const float fObjectWidth = pObject->GetWidth();
    const float fObjectHeight = pObject->GetHeight();
    const AxisDistance_t horizontal =
        DistanceOf(object.x1, fObjectWidth, pObject->GetCurrentAbsXPos(), viewport.x1, viewport.x2);
    const AxisDistance_t vertical =
        DistanceOf(object.y1, fObjectHeight, pObject->GetCurrentAbsYPos(), viewport.y1, viewport.y2);
    CGUIRange& horizontalRange = m_pHorizontalBar->GetRange();
    CGUIRange& verticalRange = m_pVerticalBar->GetRange();
    const int iHorizontalValue = horizontalRange.GetValue();
    const int iVerticalValue = verticalRange.GetValue();

    if (m_fInertia == 1.0f)
    {
        // The cast cuts the fraction toward zero: a distance of 12.7 moves the value by 12.
        SetBarValue(m_pHorizontalBar, iHorizontalValue + static_cast<int64_t>(Choose(horizontal)));
        SetBarValue(m_pVerticalBar, iVerticalValue + static_cast<int64_t>(Choose(vertical)));
        return;
    }

    const float fDx = viewport.GetWidth() >= fObjectWidth ? Choose(horizontal) : object.x1 - viewport.x1;
    const float fDy = viewport.GetHeight() >= fObjectHeight ? Choose(vertical) : object.y1 - viewport.y1;
    // This call already makes the first step; the following ones come through DoAnimate, which
    // goes for the focussed object.
    StartScrollingTimer();
    // Each step covers its share of the remaining distance, at least a pixel.
    const auto stepOf = [this](float fDistance) {
        // The steps shrink as the object gets closer: with inertia 4 a distance of 50 gives 12,
        // the remaining 38 gives 9. A distance of 3 would give 0 and stall, so it becomes 1.
        const float fStep = fDistance / m_fInertia;
        const int64_t iStep = static_cast<int64_t>(fStep);
        if (fStep != 0.0f && iStep == 0)
            return fStep > 0.0f ? int64_t(1) : int64_t(-1);
        return iStep;
    };
    const int64_t iNewHorizontal = iHorizontalValue + stepOf(fDx);
    const int64_t iNewVertical = iVerticalValue + stepOf(fDy);
    // An axis is finished when its distance is within the range's step size, or when the value
    // already stands at an end and the step would go past it. Without the second case the timer
    // would go on for an object that cannot be brought fully to its place. The new value must
    // therefore be passed unclamped.
    const auto isDone = [](float fDistance, int64_t iNew, int iValue, const CGUIRange& range) {
        return std::fabs(fDistance) <= static_cast<float>(range.GetStepSize()) ||
               (iNew < range.GetMinValue() && iValue == range.GetMinValue()) ||
               (iNew > range.GetMaxValue() && iValue == range.GetMaxValue());
    };
    // The timer stops only when both axes are finished; the step computed above is still applied
    // afterwards.
    if (isDone(fDx, iNewHorizontal, iHorizontalValue, horizontalRange) &&
        isDone(fDy, iNewVertical, iVerticalValue, verticalRange))
        StopScrollingTimer();
    SetBarValue(m_pHorizontalBar, iNewHorizontal);
    SetBarValue(m_pVerticalBar, iNewVertical);
}

void CGUIScrollView::DoAnimate(const float&)
{
    ScrollToFocussed();
    InvalidateArea();
}

void CGUIScrollView::GetFocus()
{
    // The full layout ends in ScrollToFocussed, so gaining focus also brings the focussed object
    // into view.
    AdjustScrollBars();
}

// Only the sign of the delta counts: a negative one goes back by one slider step, any other goes
// forward. The event is reported as handled even when the bar cannot scroll.
bool CGUIScrollView::DoMouseWheel(const float&, const float&, const float& fDelta, const bool& bHorizontal)
{
    CGUIScrollBar* pBar = bHorizontal ? m_pHorizontalBar : m_pVerticalBar;
    if (!ScrollViewHasRange(pBar))
        return true;
    const int64_t iValue = pBar->GetRange().GetValue();
    const int64_t iStep = pBar->GetSlider()->GetAnimationSpeed();
    SetBarValue(pBar, fDelta < 0.0f ? iValue - iStep : iValue + iStep);
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIScrollView::WriteToStream(const bool& bWriteClassID)
{
    // The order here must match what ReadFromStream expects for the newest version. The sides of
    // the bars, the saved positions and the growth setting are not written.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_SCROLLVIEW, SCROLL_VIEW_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIScrollView");
    pWriter->WriteInt(m_iVerticalPolicy, "VerticalScrollbarPolicy");
    pWriter->WriteInt(m_iHorizontalPolicy, "HorizontalScrollbarPolicy");
    pWriter->WriteFloat(m_fInertia, "ScrollingInertia");
    // The borders are stored as whole numbers, so a fraction does not survive writing and reading.
    pWriter->WriteInt(SaturateToInt(static_cast<double>(m_fViewportXBorder)), "ViewportXBorder");
    pWriter->WriteInt(SaturateToInt(static_cast<double>(m_fViewportYBorder)), "ViewportYBorder");
    pWriter->WriteBool(m_bArrangeScrollbars, "ArrangeScrollbars");
    pWriter->WriteCommentTag("/GUIScrollView");
    WriteClassFooter(bWriteClassID);
}

void CGUIScrollView::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(SCROLL_VIEW_CLASS_VERSION, SCROLL_VIEW_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Cleared first so that leftover pointers are not taken for parts while the children are being
    // read.
    m_pClippingContainer = nullptr;
    m_pHorizontalBar = nullptr;
    m_pVerticalBar = nullptr;
    m_fInertia = 1.0f;
    m_fViewportXBorder = 0.0f;
    m_fViewportYBorder = 0.0f;
    const auto readSettings = [&] {
        m_iVerticalPolicy = pReader->ReadInt("VerticalScrollbarPolicy");
        m_iHorizontalPolicy = pReader->ReadInt("HorizontalScrollbarPolicy");
        const float fInertia = pReader->ReadFloat("ScrollingInertia");
        // Also a NaN becomes 1: the steps divide by the inertia.
        m_fInertia = fInertia >= 1.0f ? fInertia : 1.0f;
        m_fViewportXBorder = static_cast<float>(std::max(0, pReader->ReadInt("ViewportXBorder")));
        m_fViewportYBorder = static_cast<float>(std::max(0, pReader->ReadInt("ViewportYBorder")));
    };
    // A view written before it kept the setting arranged its bars.
    m_bArrangeScrollbars = true;
    // The parts are laid out once they and the settings are read: a view
    // that leaves its bars over the content keeps its clipping container as
    // written, which an arrangement with each part read would narrow.
    struct BarHold_t
    {
        CGUIScrollView& view;
        explicit BarHold_t(CGUIScrollView& held) : view(held) { view.HoldBarAdjustment(); }
        ~BarHold_t()
        {
            // The count is lowered directly instead of through ReleaseBarAdjustment, which would
            // lay out the bars before FindParts has run. The noted request can be dropped because
            // AdjustScrollBars follows below.
            --view.m_uiBarHolds;
            view.m_bBarsPending = false;
        }
    };
    {
        BarHold_t hold(*this);
        if (uiVersion == 2)
        {
            readSettings();
            CGUICompositeObject::ReadFromStream();
        }
        else
        {
            CGUICompositeObject::ReadFromStream();
            pReader->DeleteCommentTag("GUIScrollView");
            readSettings();
            if (uiVersion >= 4)
                m_bArrangeScrollbars = pReader->ReadBool("ArrangeScrollbars");
            pReader->DeleteCommentTag("/GUIScrollView");
        }
    }
    // Must come before the adjustment, which needs the part pointers and the bars' link to the
    // scrolled container.
    FindParts();
    AdjustScrollBars();
}
