/*
 * Scrolls content by dragging, lets it glide on after a throw and can snap a child's centre onto a
 * target line. A press halts any motion, drag moves shift the scroll bars and average a velocity,
 * and the release starts either a glide or a snap. DoAnimate then advances the motion step by
 * step. The scroll bars hold the actual position; m_Target, the velocities and
 * m_iAnimatingDirection carry the motion between calls. A glide without a target follows the
 * easing curve, while a set target pulls the content towards the line.
 */
#include "CGUITouchScrollView.h"

#include "CGUIComponentRegistry.h"
#include "CGUIEasing.h"
#include "CGUIEventHandler.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGUIValue.h"
#include "ControlClassID.h"
#include "Qo_Truncate.h"
#include "RangeArithmetic.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace
{
constexpr unsigned TOUCH_SCROLL_CLASS_VERSION = 5;
constexpr unsigned TOUCH_SCROLL_OLDEST_VERSION = 3;
// Version 5 put the scroll-view block first and framed the values.
constexpr unsigned TOUCH_SCROLL_FRAMED_VERSION = 5;
// A release this long after the last move throws nothing.
constexpr unsigned TOUCH_SCROLL_THROW_PAUSE = 201;
// Below this speed a glide hands over to the snap.
constexpr float TOUCH_SCROLL_SNAP_SPEED = 3.0f;

// A bar whose range can be read and set.
bool TouchBarUsable(CGUIScrollBar* pBar)
{
    return pBar != nullptr && pBar->GetSlider() != nullptr;
}

int TouchBarValue(CGUIScrollBar* pBar)
{
    return pBar->GetRange().GetValue();
}

void SetTouchBar(CGUIScrollBar* pBar, int64_t iValue)
{
    // Steps are summed in 64 bits and narrowed only here, so a large step ends at the int limit
    // instead of wrapping round.
    pBar->SetValue(CGUIValue(SaturateToInt(iValue)));
}

// The bar's value moved by a float step, truncated as the steps are.
int64_t TouchStepped(CGUIScrollBar* pBar, float fStep)
{
    // The fraction is dropped at each step: value 10 with step 2.9 gives 12, and with step 0.7 it
    // stays 10.
    return static_cast<int64_t>(TouchBarValue(pBar)) + Qo_TruncateToInt(fStep);
}

bool TouchOutsideRange(CGUIScrollBar* pBar, float fStep)
{
    const int64_t iValue = TouchStepped(pBar, fStep);
    const CGUIRange& range = pBar->GetRange();
    // Both ends count as inside. With a range of 0 to 100 and value 95, a step of 5 is still
    // inside and a step of 6 is not.
    return iValue < range.GetMinValue() || iValue > range.GetMaxValue();
}

float TouchCenterX(const CGUIObject& object)
{
    // Absolute coordinates make children at different nesting depths comparable with the same
    // line.
    return object.GetAbsXPos() + object.GetWidth() * 0.5f;
}

float TouchCenterY(const CGUIObject& object)
{
    return object.GetAbsYPos() + object.GetHeight() * 0.5f;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUITouchScrollView::CGUITouchScrollView(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                         const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIScrollView(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitTouchScrollView();
}

CGUITouchScrollView::CGUITouchScrollView() : CGUIScrollView()
{
    InitTouchScrollView();
}

// Shared by both constructors. With DIRECTION_NONE a drag is still accepted but moves nothing, and
// no target can be resolved until a direction is set or read.
void CGUITouchScrollView::InitTouchScrollView()
{
    m_uiLastMoveTime = 0;
    m_fPressX = 0.0f;
    m_fPressY = 0.0f;
    m_fVelocityX = 0.0f;
    m_fVelocityY = 0.0f;
    m_fBounceBackFactor = 0.0f;
    m_fTargetPosition = -1.0f;
    m_iTargetDirection = DIRECTION_NONE;
    m_bOnlyDirectChildren = true;
    m_bKineticVertical = false;
    m_bKineticHorizontal = false;
    m_iAnimatingDirection = 0;
    m_iDragDirection = 0;
    m_uiAnimationStartTime = 0;
    m_fStartVelocityX = 0.0f;
    m_fStartVelocityY = 0.0f;
    m_iEasingType = CGUIEasing::EASE_LINEAR;
    m_fEasingDuration = 2000.0f;
    m_bDragging = false;
    static const Qo_String& ClassTagName = MakeClassTagName("GUITouchScrollView");
    SetClassTagName(ClassTagName);
    CGUIObject::SetDisabled(false);
    SetScrollingInertia(3.0f);
}

// The object's destructor removes the timer callback and clears the target.
CGUITouchScrollView::~CGUITouchScrollView() = default;

unsigned CGUITouchScrollView::TouchNow()
{
    return CGUIComponentRegistry::GetInstance()->GetTimer()->GetTime();
}

// --- the target line -------------------------------------------------------------------

bool CGUITouchScrollView::ScrollsHorizontally() const
{
    return m_iTargetDirection == DIRECTION_HORIZONTAL || m_iTargetDirection == DIRECTION_BOTH;
}

bool CGUITouchScrollView::ScrollsVertically() const
{
    return m_iTargetDirection == DIRECTION_VERTICAL || m_iTargetDirection == DIRECTION_BOTH;
}

float CGUITouchScrollView::XLine() const
{
    // The target position counts from the view's own left edge: a view at 100 with position 50 has
    // its line at 150. The -1 for an axis that does not scroll is a filler, so callers must check
    // the direction before using it.
    return ScrollsHorizontally() ? GetAbsXPos() + m_fTargetPosition : -1.0f;
}

float CGUITouchScrollView::YLine() const
{
    return ScrollsVertically() ? GetAbsYPos() + m_fTargetPosition : -1.0f;
}

// Measures from the object's centre along the scrolled axes only, so an offset across the scroll
// direction does not matter. With both axes, offsets of 3 and 4 give 5. FLT_MAX for a null object
// or no direction means it can never win a strict comparison.
float CGUITouchScrollView::TargetDistance(const CGUIObject* pObject, float fXLine, float fYLine) const
{
    if (pObject == nullptr)
        return FLT_MAX;
    const float fDx = TouchCenterX(*pObject) - fXLine;
    const float fDy = TouchCenterY(*pObject) - fYLine;
    switch (m_iTargetDirection)
    {
    case DIRECTION_HORIZONTAL:
        return std::fabs(fDx);
    case DIRECTION_VERTICAL:
        return std::fabs(fDy);
    case DIRECTION_BOTH:
        return std::sqrt(fDx * fDx + fDy * fDy);
    default:
        return FLT_MAX;
    }
}

// Searches the whole subtree depth first for the focusable object whose centre is nearest to the
// given point. The result is null when nothing can take the focus or no target direction is set,
// so callers must handle that.
CGUIObject* CGUITouchScrollView::FindNearestChild(const CGUICompositeObject* pComposite, float fXLine,
                                                  float fYLine) const
{
    if (pComposite == nullptr)
        return nullptr;
    CGUIObject* pNearest = nullptr;
    float fNearest = FLT_MAX;
    for (const auto* pNode = pComposite->GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIObject* pChild = pNode->m_Element;
        if (pChild == nullptr)
            continue;
        CGUIObject* pCandidate = pChild->CanGetFocus() ? pChild : nullptr;
        float fDistance = pCandidate != nullptr ? TargetDistance(pCandidate, fXLine, fYLine) : FLT_MAX;
        if (pChild->IsComposite())
        {
            CGUIObject* pInner =
                FindNearestChild(static_cast<const CGUICompositeObject*>(pChild), fXLine, fYLine);
            const float fInner = TargetDistance(pInner, fXLine, fYLine);
            // A composite stands for itself unless something inside it is strictly nearer, so a
            // tie goes to the outer object. A composite that cannot take the focus still passes on
            // its best inner object.
            if (pInner != nullptr && (pCandidate == nullptr || fInner < fDistance))
            {
                pCandidate = pInner;
                fDistance = fInner;
            }
        }
        // The strict comparison keeps the earlier of two equally distant children.
        if (pCandidate != nullptr && fDistance < fNearest)
        {
            pNearest = pCandidate;
            fNearest = fDistance;
        }
    }
    return pNearest;
}

// Turns a requested object into the one that may be snapped to, or null if there is none. Only a
// null request clears the current target; an object that is refused leaves it untouched.
CGUIObject* CGUITouchScrollView::ResolveTarget(CGUIObject* pObject)
{
    if (m_iTargetDirection == DIRECTION_NONE || !Snaps())
        return nullptr;
    if (pObject == nullptr)
    {
        m_Target = nullptr;
        return nullptr;
    }
    // The focussed object may be anywhere in the interface, so objects outside the clipped content
    // are refused here.
    CGUICompositeObject* pClipping = GetClippingContainer();
    if (pClipping == nullptr || !IsDescendantOf(pObject, pClipping))
        return nullptr;
    if (!m_bOnlyDirectChildren)
        return pObject;
    const CGUICompositeObject* pScrolled = GetScrolledContainer();
    // Climbs to the ancestor directly below the scrolled container. A button inside a panel of the
    // content therefore yields the panel.
    for (CGUIObject* pCursor = pObject; pCursor != nullptr; pCursor = pCursor->GetParent())
        if (pCursor->GetParent() == pScrolled)
            return pCursor;
    return nullptr;
}

// --- snapping --------------------------------------------------------------------------

void CGUITouchScrollView::ScrollToTarget(CGUIObject* pObject)
{
    CGUIObject* pTarget = ResolveTarget(pObject);
    if (pTarget == nullptr)
        return;
    m_Target = pTarget;
    // The bars move in whole units, so a centre less than one unit from the line counts as
    // arrived. The motion is then ended at once, which also gives the target the focus.
    if (TargetDistance(pTarget, XLine(), YLine()) >= 1.0f)
    {
        // Setting this to the target direction is what makes DoAnimate treat the motion as a snap.
        m_iAnimatingDirection = m_iTargetDirection;
        StartScrollingTimer();
    }
    else
    {
        StopScrollingTimer();
    }
}

// Ends a motion completely and passes the focus to the target. Places that must halt the timer
// without moving the focus call the base version instead.
void CGUITouchScrollView::StopScrollingTimer()
{
    CGUIScrollView::StopScrollingTimer();
    m_iAnimatingDirection = 0;
    if (m_Target.Get() != nullptr)
        m_Target->RequestFocus();
}

void CGUITouchScrollView::ScrollToFocussed()
{
    ScrollToTarget(CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject());
}

void CGUITouchScrollView::ScrollToObject(CGUIObject* pObject)
{
    CGUIObject* pTarget = ResolveTarget(pObject);
    if (pTarget == nullptr)
        return;
    CGUIScrollBar* pVertical = GetVerticalScrollBar();
    CGUIScrollBar* pHorizontal = GetHorizontalScrollBar();
    if (ScrollsVertically() && TouchBarUsable(pVertical))
        SetTouchBar(pVertical, TouchStepped(pVertical, std::ceil(TouchCenterY(*pTarget) - YLine())));
    else if (ScrollsHorizontally() && TouchBarUsable(pHorizontal))
        SetTouchBar(pHorizontal, TouchStepped(pHorizontal, std::ceil(TouchCenterX(*pTarget) - XLine())));
    // The base version is used because m_Target may still be the previous target here, and the
    // override would give that one the focus.
    CGUIScrollView::StopScrollingTimer();
    m_Target = pTarget;
    pTarget->RequestFocus();
}

// --- pointer ---------------------------------------------------------------------------

bool CGUITouchScrollView::DoButtonDown(const float& fX, const float& fY)
{
    m_fPressX = fX;
    m_fPressY = fY;
    // The first drag move measures its time from this press, and the velocity average below starts
    // again from zero.
    m_uiLastMoveTime = TouchNow();
    // A press catches a gliding content where it is.
    CGUIScrollView::StopScrollingTimer();
    m_iAnimatingDirection = 0;
    m_fVelocityX = 0.0f;
    m_fVelocityY = 0.0f;
    return true;
}

bool CGUITouchScrollView::DoDrag(const float& fDx, const float& fDy, const float&, const float&)
{
    CGUIScrollBar* pVertical = GetVerticalScrollBar();
    CGUIScrollBar* pHorizontal = GetHorizontalScrollBar();
    // A bar handles its own drag.
    const CGUIObject* pDragged = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetDragObject();
    const auto isInside = [pDragged](const CGUIScrollBar* pBar) {
        return pBar != nullptr && (pDragged == pBar || IsDescendantOf(pDragged, pBar));
    };
    // Returning before m_bDragging is set makes DoDragEnd ignore the end of this drag as well.
    if (pDragged != nullptr && (isInside(pVertical) || isInside(pHorizontal)))
        return false;
    const unsigned uiNow = TouchNow();
    // Each move renews the start time, so the elapsed time of a later glide counts from the last
    // move and not from the release.
    m_uiAnimationStartTime = uiNow;
    m_bDragging = true;
    // The direction is recorded with the drag, so the release judges the axes that were really
    // dragged.
    m_iDragDirection = m_iTargetDirection;
    const float fMoveX = ScrollsHorizontally() ? fDx : 0.0f;
    const float fMoveY = ScrollsVertically() ? fDy : 0.0f;
    // Velocity is measured in bar units per 20 timer units. A move of -12 after 40 timer units
    // gives t = 2 and, from rest, (0 + 6) * 0.5 = 3; the same move again gives (3 + 6) * 0.5 =
    // 4.5.
    const float t = static_cast<float>(uiNow - m_uiLastMoveTime) / 20.0f;
    m_uiLastMoveTime = uiNow;
    // Two moves at the same timer reading would divide by zero. The velocity is then kept, but the
    // bars below still follow the pointer.
    if (t > 0.0f)
    {
        m_fVelocityX = (m_fVelocityX - fMoveX / t) * 0.5f;
        m_fVelocityY = (m_fVelocityY - fMoveY / t) * 0.5f;
    }
    if (TouchBarUsable(pVertical))
    {
        // The sign is turned because content follows the pointer: moving up by 12 raises the bar
        // value by 12.
        SetTouchBar(pVertical, TouchStepped(pVertical, -fMoveY));
        pVertical->InvalidateArea();
    }
    if (TouchBarUsable(pHorizontal))
    {
        SetTouchBar(pHorizontal, TouchStepped(pHorizontal, -fMoveX));
        pHorizontal->InvalidateArea();
    }
    return true;
}

bool CGUITouchScrollView::DoDragEnd(const float&, const float&)
{
    if (!m_bDragging)
        return false;
    // A pause before the release cancels the throw.
    if (TouchNow() - m_uiLastMoveTime >= TOUCH_SCROLL_THROW_PAUSE)
    {
        m_fVelocityX = 0.0f;
        m_fVelocityY = 0.0f;
    }
    const bool bDraggedHorizontally = m_iDragDirection == DIRECTION_HORIZONTAL || m_iDragDirection == DIRECTION_BOTH;
    const bool bDraggedVertically = m_iDragDirection == DIRECTION_VERTICAL || m_iDragDirection == DIRECTION_BOTH;
    // An axis keeps its throw only if it is kinetic and took part in the drag.
    if (!m_bKineticHorizontal || !bDraggedHorizontally)
        m_fVelocityX = 0.0f;
    if (!m_bKineticVertical || !bDraggedVertically)
        m_fVelocityY = 0.0f;
    // DoAnimate computes every glide step from these start values, so they must be fixed before
    // the timer runs.
    m_fStartVelocityX = m_fVelocityX;
    m_fStartVelocityY = m_fVelocityY;
    if (m_fVelocityX != 0.0f || m_fVelocityY != 0.0f)
    {
        // The old target has to go, otherwise DoAnimate would pull the content back to it instead
        // of letting it glide.
        if (m_iDragDirection == m_iTargetDirection && Snaps())
            m_Target = nullptr;
        StartScrollingTimer();
        m_iAnimatingDirection = m_iDragDirection;
    }
    else if (m_iTargetDirection != DIRECTION_NONE && Snaps())
    {
        // Without a throw the child nearest to the line is snapped into place. If there is none,
        // the null clears the target and starts no motion.
        ScrollToTarget(FindNearestChild(GetClippingContainer(), XLine(), YLine()));
    }
    m_iDragDirection = 0;
    m_bDragging = false;
    return true;
}

bool CGUITouchScrollView::DoClick(const float& fX, const float& fY)
{
    if (m_iTargetDirection == DIRECTION_NONE || !Snaps() ||
        !CGUIComponentRegistry::GetInstance()->GetEventHandler()->LastInputWasPointer())
        return false;
    // The search uses the pointer position instead of the target line, so the child nearest to the
    // click is the one brought to the line.
    ScrollToTarget(FindNearestChild(GetClippingContainer(), fX, fY));
    return true;
}

// --- motion ----------------------------------------------------------------------------

void CGUITouchScrollView::DoAnimate(const float&)
{
    if (m_iAnimatingDirection == 0)
        CGUIScrollView::StopScrollingTimer();
    const float fElapsed = static_cast<float>(TouchNow() - m_uiAnimationStartTime);
    // This is the speed left by the previous step, taken before the velocities are computed anew.
    // Both the handover to the snap and the final stop test rely on it.
    const float fSpeed = std::sqrt(m_fVelocityX * m_fVelocityX + m_fVelocityY * m_fVelocityY);
    const float fInertia = GetScrollingInertia();
    const float fXLine = XLine();
    const float fYLine = YLine();
    const bool bSnapping = m_iAnimatingDirection == m_iTargetDirection && Snaps();
    CGUIScrollBar* pHorizontal = GetHorizontalScrollBar();
    CGUIScrollBar* pVertical = GetVerticalScrollBar();
    float fDistanceX = 0.0f;
    float fDistanceY = 0.0f;
    CGUIObject* pTarget = m_Target.Get();
    // Each step covers a fraction of the remaining distance, so the snap slows down near the line.
    // With inertia 3 and a centre 30 beyond the line the bar moves 10, then 20 / 3 truncated to 6.
    // The inertia check also keeps the divisions valid.
    if (pTarget != nullptr && bSnapping && fInertia > 0.0f)
    {
        // Only the snapped axes count: the line of the other one is -1, and
        // its distance would keep the step from ever ending.
        const float fOffsetX = ScrollsHorizontally() ? fXLine - TouchCenterX(*pTarget) : 0.0f;
        const float fOffsetY = ScrollsVertically() ? fYLine - TouchCenterY(*pTarget) : 0.0f;
        fDistanceX = std::fabs(fOffsetX);
        fDistanceY = std::fabs(fOffsetY);
        m_fVelocityX = -fOffsetX / fInertia;
        m_fVelocityY = -fOffsetY / fInertia;
        // At least one unit per step until the centre is on the line.
        if (fDistanceX > 0.0f || fDistanceY > 0.0f)
        {
            // Smaller steps would be truncated to 0 and the bar would stand still short of the
            // line: a distance of 2 with inertia 3 gives 0.67, which is raised to 1.
            if (ScrollsHorizontally() && std::fabs(m_fVelocityX) < 1.0f)
                m_fVelocityX = m_fVelocityX < 0.0f ? -1.0f : 1.0f;
            if (ScrollsVertically() && std::fabs(m_fVelocityY) < 1.0f)
                m_fVelocityY = m_fVelocityY < 0.0f ? -1.0f : 1.0f;
        }
    }
    else
    {
        CGUIEasing easing;
        // The velocity eases from its start value to zero over the easing duration. With linear
        // easing, a start of 10 and 500 of 2000 time units gone, it is 7.5.
        m_fVelocityX = easing.Ease(static_cast<unsigned>(m_iEasingType), fElapsed, m_fStartVelocityX,
                                   -m_fStartVelocityX, m_fEasingDuration);
        m_fVelocityY = easing.Ease(static_cast<unsigned>(m_iEasingType), fElapsed, m_fStartVelocityY,
                                   -m_fStartVelocityY, m_fEasingDuration);
        const bool bPastEnd = (ScrollsHorizontally() && TouchBarUsable(pHorizontal) &&
                               TouchOutsideRange(pHorizontal, m_fVelocityX)) ||
                              (ScrollsVertically() && TouchBarUsable(pVertical) &&
                               TouchOutsideRange(pVertical, m_fVelocityY));
        if (bPastEnd)
        {
            m_fVelocityX *= -m_fBounceBackFactor;
            m_fVelocityY *= -m_fBounceBackFactor;
            // The start values must turn too, because the next step is computed from them and
            // would otherwise run into the end again. A factor of 0.5 turns 8 into -4; a factor of
            // 0 stops the content at the end.
            m_fStartVelocityX *= -m_fBounceBackFactor;
            m_fStartVelocityY *= -m_fBounceBackFactor;
        }
        if (fSpeed < TOUCH_SCROLL_SNAP_SPEED && bSnapping)
        {
            // The glide has become slow enough to settle. ScrollToTarget sets a target, so the
            // next call takes the snapping branch, and the return keeps this step from moving the
            // bars as well.
            CGUIObject* pNearest = FindNearestChild(GetClippingContainer(), fXLine, fYLine);
            if (pNearest != nullptr)
                ScrollToTarget(pNearest);
            else
                StopScrollingTimer();
            return;
        }
    }
    if (ScrollsHorizontally() && TouchBarUsable(pHorizontal))
    {
        const int iBefore = TouchBarValue(pHorizontal);
        SetTouchBar(pHorizontal, TouchStepped(pHorizontal, m_fVelocityX));
        // With a target set, a bar that keeps its value after a step can bring the target no
        // nearer, for instance at the end of its range, so the motion ends. A free glide has no
        // target and goes on, which leaves room for the bounce.
        if (m_Target.Get() != nullptr && TouchBarValue(pHorizontal) == iBefore)
            StopScrollingTimer();
    }
    if (ScrollsVertically() && TouchBarUsable(pVertical))
    {
        const int iBefore = TouchBarValue(pVertical);
        SetTouchBar(pVertical, TouchStepped(pVertical, m_fVelocityY));
        if (m_Target.Get() != nullptr && TouchBarValue(pVertical) == iBefore)
            StopScrollingTimer();
    }
    if (m_Target.Get() == nullptr)
    {
        // A free glide ends by time alone, once the easing has run its full length.
        if (fElapsed > m_fEasingDuration)
            StopScrollingTimer();
    }
    else if (bSnapping && fSpeed >= std::sqrt(fDistanceX * fDistanceX + fDistanceY * fDistanceY))
    {
        // The distances were measured before this step moved the bars. With 2 units left and a
        // previous step of 1 the snap goes on; with 1 left and a previous step of 1, the move just
        // made was the last one.
        StopScrollingTimer();
    }
}

// --- streaming -------------------------------------------------------------------------

void CGUITouchScrollView::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_TOUCHSCROLLVIEW, TOUCH_SCROLL_CLASS_VERSION);
    CGUIScrollView::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUITouchScrollView");
    // These eight values must stay in the order in which ReadFromStream takes them back; a new one
    // needs a higher class version.
    pWriter->WriteInt(m_iTargetDirection, "TargetDirection");
    pWriter->WriteFloat(m_fTargetPosition, "TargetPositionCenter");
    pWriter->WriteBool(m_bOnlyDirectChildren, "OnlyScrollToDirectChildren");
    pWriter->WriteBool(m_bKineticVertical, "KineticScrollingVertical");
    pWriter->WriteBool(m_bKineticHorizontal, "KineticScrollingHorizontal");
    pWriter->WriteFloat(m_fBounceBackFactor, "BounceBackFactor");
    pWriter->WriteInt(m_iEasingType, "EasingType");
    // The duration is streamed as a whole number, so a fraction is lost on the way through the
    // stream.
    pWriter->WriteInt(Qo_TruncateToInt(m_fEasingDuration), "EasingDuration");
    pWriter->WriteCommentTag("/GUITouchScrollView");
    WriteClassFooter(bWriteClassID);
}

void CGUITouchScrollView::ReadFromStream()
{
    // A running motion is halted before its settings change. The base version leaves the focus
    // where it is.
    CGUIScrollView::StopScrollingTimer();
    m_iAnimatingDirection = 0;
    const uint32_t uiVersion = ReadAndCheckClassVersion(TOUCH_SCROLL_CLASS_VERSION, TOUCH_SCROLL_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Old and new streams hold the same values in the same order and differ only in where the
    // block stands, so both paths share this reader.
    const auto readValues = [&] {
        m_iTargetDirection = pReader->ReadInt("TargetDirection");
        m_fTargetPosition = pReader->ReadFloat("TargetPositionCenter");
        m_bOnlyDirectChildren = pReader->ReadBool("OnlyScrollToDirectChildren");
        m_bKineticVertical = pReader->ReadBool("KineticScrollingVertical");
        m_bKineticHorizontal = pReader->ReadBool("KineticScrollingHorizontal");
        m_fBounceBackFactor = pReader->ReadFloat("BounceBackFactor");
        m_iEasingType = pReader->ReadInt("EasingType");
        m_fEasingDuration = static_cast<float>(pReader->ReadInt("EasingDuration"));
    };
    if (uiVersion < TOUCH_SCROLL_FRAMED_VERSION)
    {
        // Versions 3 and 4 have the values ahead of the scroll-view block and without comment
        // tags, so the base class must be read afterwards.
        readValues();
        CGUIScrollView::ReadFromStream();
    }
    else
    {
        CGUIScrollView::ReadFromStream();
        pReader->DeleteCommentTag("GUITouchScrollView");
        readValues();
        pReader->DeleteCommentTag("/GUITouchScrollView");
    }
}
