/*
 * Moves a container inside its parent until the centre of the focussed descendant meets a chosen
 * point of that parent, and turns drags into focus moves. GetFocus records the target and restarts
 * the timer; DoAnimate then covers part of the remaining distance per call and stops the timer on
 * arrival. DoDrag does not shift the container itself: it asks CGUI to move the focus, and the
 * container follows the new target. DoDrag and DoDragEnd share the saved focus boundary, so a drag
 * has to finish in DoDragEnd for the old setting to return.
 */
#include "CGUICenterFocusContainer.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUIEventHandler.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "ControlClassID.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr unsigned CENTER_FOCUS_CLASS_VERSION = 3;
// Streams of version 2 are still read; ReadFromStream branches on the version because the order of
// the blocks differs.
constexpr unsigned CENTER_FOCUS_OLDEST_VERSION = 2;
// Version 3 put the composite block first and framed the values.
constexpr unsigned CENTER_FOCUS_FRAMED_VERSION = 3;
constexpr unsigned CENTER_FOCUS_INTERVAL = 30;
// Below this share of the inertia per step the container snaps in place.
constexpr float CENTER_FOCUS_REST = 0.025f;
// The directions of CGUI::MoveFocus.
constexpr Qo_UInt32 CENTER_FOCUS_LEFT = 0;
constexpr Qo_UInt32 CENTER_FOCUS_RIGHT = 1;
constexpr Qo_UInt32 CENTER_FOCUS_UP = 2;
constexpr Qo_UInt32 CENTER_FOCUS_DOWN = 3;

// Spends the accumulated drag on focus steps of the sensitivity each; a
// negative accumulator (a drag to the left or upwards) moves the focus
// towards the later neighbour.
void SpendCenterFocusDrag(float& fAccumulator, unsigned uiSensitivity, Qo_UInt32 uiTowardsNegative,
                          Qo_UInt32 uiTowardsPositive)
{
    // With a step of 0 the loop below would never bring the accumulator down and would not end.
    if (uiSensitivity == 0)
        return;
    const float fStep = static_cast<float>(uiSensitivity);
    // The comparison is strict and the remainder stays for the next drag event: with a sensitivity
    // of 30, an accumulator of -70 gives two steps and keeps -10, while exactly 30 gives none yet.
    while (std::fabs(fAccumulator) > fStep)
    {
        const bool bNegative = fAccumulator < 0.0f;
        // The step is paid for before the application is looked up, so the loop also ends when
        // there is no instance to move the focus.
        fAccumulator += bNegative ? fStep : -fStep;
        CGUI* pApp = CGUI::GetInstance();
        if (pApp != nullptr)
            pApp->MoveFocus(bNegative ? uiTowardsNegative : uiTowardsPositive);
    }
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUICenterFocusContainer::CGUICenterFocusContainer(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                                   const float& fWidth, const float& fHeight,
                                                   const float& fCenterX, const float& fCenterY,
                                                   const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_fCenterX(fCenterX), m_fCenterY(fCenterY)
{
    InitCenterFocus();
}

CGUICenterFocusContainer::CGUICenterFocusContainer()
    : CGUICompositeObject(), m_fCenterX(0.0f), m_fCenterY(0.0f)
{
    InitCenterFocus();
}

void CGUICenterFocusContainer::InitCenterFocus()
{
    m_bCenterOnChildrenOnly = false;
    m_fInertiaX = 15.0f;
    m_fInertiaY = 15.0f;
    m_fDragAccumulatorX = 0.0f;
    m_fDragAccumulatorY = 0.0f;
    m_uiVerticalSensitivity = 30;
    m_uiHorizontalSensitivity = 30;
    // The timer starts before there is a target; if none has arrived by the first DoAnimate call,
    // that call stops it again and GetFocus starts it later.
    CGUIControlFrame::StartTimer(this, CENTER_FOCUS_INTERVAL);
    CGUIObject::SetFocussable(false);
    CGUIObject::SetDisabled(false);
    m_bDragging = false;
    m_bSavedFocusBoundary = IsFocusBoundary();
    static const Qo_String& ClassTagName = MakeClassTagName("GUICenterFocusContainer");
    SetClassTagName(ClassTagName);
}

CGUICenterFocusContainer::~CGUICenterFocusContainer()
{
    // The timer was registered with this object's pointer and must not outlive it.
    CGUIControlFrame::StopTimer(this);
}

// --- following the focus -----------------------------------------------------------------

void CGUICenterFocusContainer::GetFocus()
{
    CGUICompositeObject::GetFocus();
    CGUIObject* pFocussed = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject();
    // Focus on the container itself or outside it gives nothing to centre on, so the previous
    // target is kept.
    if (pFocussed == nullptr || pFocussed == this || !IsDescendantOf(pFocussed, this))
        return;
    // In this mode a deeper descendant does not become the target; the container stays with the
    // last direct child that did.
    if (m_bCenterOnChildrenOnly && pFocussed->GetParent() != this)
        return;
    // DoAnimate may have stopped the timer on reaching the previous target, so it is started
    // afresh for the new one.
    CGUIControlFrame::StopTimer(this);
    CGUIControlFrame::StartTimer(this, CENTER_FOCUS_INTERVAL);
    m_FocusTarget = pFocussed;
}

void CGUICenterFocusContainer::DoAnimate(const float& fFactor)
{
    CGUIObject* pTarget = m_FocusTarget.Get();
    if (pTarget == nullptr)
    {
        CGUIControlFrame::StopTimer(this);
        return;
    }
    const CGUIObject* pParent = GetParent();
    const float fParentX = pParent != nullptr ? pParent->GetAbsXPos() : 0.0f;
    const float fParentY = pParent != nullptr ? pParent->GetAbsYPos() : 0.0f;
    // Both points are absolute. With the parent at 100, a centre of 200 and a target at 350 that
    // is 40 wide, the distance is 300 - 370 = -70, so the container has to go 70 to the left.
    const float fDx = (fParentX + m_fCenterX) - (pTarget->GetAbsXPos() + pTarget->GetWidth() * 0.5f);
    const float fDy = (fParentY + m_fCenterY) - (pTarget->GetAbsYPos() + pTarget->GetHeight() * 0.5f);
    // The position before the step is kept because the snap at the end adds the full distance to
    // it, not to the partly moved position.
    const float fX = GetXPos();
    const float fY = GetYPos();
    // A late timer call covers more of the distance.
    float fRestX = 0.0f;
    float fRestY = 0.0f;
    if (m_fInertiaX > 0.0f)
    {
        // The move slows down as the distance shrinks: at inertia 15 and factor 1 a distance of
        // 150 gives 10, at factor 2 it gives 20. The lower bound of 1 on the divisor keeps a large
        // factor from overshooting the target.
        SetXPos(fX + fDx / std::max(1.0f, m_fInertiaX / fFactor));
        fRestX = std::fabs(fDx / m_fInertiaX);
    }
    if (m_fInertiaY > 0.0f)
    {
        SetYPos(fY + fDy / std::max(1.0f, m_fInertiaY / fFactor));
        fRestY = std::fabs(fDy / m_fInertiaY);
    }
    // At inertia 15 this holds from a distance of 0.375 downwards. An axis without inertia leaves
    // its rest at 0 and so does not keep the timer running.
    if (fRestX <= CENTER_FOCUS_REST && fRestY <= CENTER_FOCUS_REST)
    {
        CGUIControlFrame::StopTimer(this);
        if (m_fInertiaX > 0.0f)
            SetXPos(fX + fDx);
        if (m_fInertiaY > 0.0f)
            SetYPos(fY + fDy);
    }
    InvalidateChildren();
}

// --- pointer ---------------------------------------------------------------------------

bool CGUICenterFocusContainer::DoDrag(const float& fDx, const float& fDy, const float&, const float&)
{
    // There is no separate start event here: the first drag call after a finished drag resets the
    // accumulators and saves the boundary once, before it is overwritten.
    if (!m_bDragging)
    {
        m_bDragging = true;
        m_fDragAccumulatorX = 0.0f;
        m_fDragAccumulatorY = 0.0f;
        // The focus moves below stay inside the container.
        m_bSavedFocusBoundary = IsFocusBoundary();
        SetFocusBoundary(true);
    }
    m_fDragAccumulatorX += fDx;
    m_fDragAccumulatorY += fDy;
    SpendCenterFocusDrag(m_fDragAccumulatorX, m_uiHorizontalSensitivity, CENTER_FOCUS_RIGHT, CENTER_FOCUS_LEFT);
    SpendCenterFocusDrag(m_fDragAccumulatorY, m_uiVerticalSensitivity, CENTER_FOCUS_DOWN, CENTER_FOCUS_UP);
    // The drag counts as handled even while it is still too short for a focus step.
    return m_uiHorizontalSensitivity != 0 || m_uiVerticalSensitivity != 0;
}

bool CGUICenterFocusContainer::DoDragEnd(const float&, const float&)
{
    if (!m_bDragging)
        return false;
    SetFocusBoundary(m_bSavedFocusBoundary);
    m_bDragging = false;
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUICenterFocusContainer::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_CENTERFOCUSCONTAINER, CENTER_FOCUS_CLASS_VERSION);
    // The base block goes out without a class ID of its own and ahead of the values, the order
    // that ReadFromStream expects from version 3 on.
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUICenterFocusContainer");
    pWriter->WriteBool(m_bCenterOnChildrenOnly, "CenterOnChildrenOnly");
    pWriter->WriteFloat(m_fInertiaX, "InertiaX");
    pWriter->WriteFloat(m_fInertiaY, "InertiaY");
    pWriter->WriteFloat(m_fCenterX, "CenterX");
    pWriter->WriteFloat(m_fCenterY, "CenterY");
    pWriter->WriteInt(static_cast<int32_t>(m_uiVerticalSensitivity), "VerticalDragSensitivity");
    pWriter->WriteInt(static_cast<int32_t>(m_uiHorizontalSensitivity), "HorizontalDragSensitivity");
    pWriter->WriteCommentTag("/GUICenterFocusContainer");
    WriteClassFooter(bWriteClassID);
}

void CGUICenterFocusContainer::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(CENTER_FOCUS_CLASS_VERSION, CENTER_FOCUS_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Both stream layouts hold the same values in the same order, vertical sensitivity before
    // horizontal, so one reader serves them; it must stay in step with WriteToStream.
    const auto readValues = [&] {
        m_bCenterOnChildrenOnly = pReader->ReadBool("CenterOnChildrenOnly");
        m_fInertiaX = pReader->ReadFloat("InertiaX");
        m_fInertiaY = pReader->ReadFloat("InertiaY");
        m_fCenterX = pReader->ReadFloat("CenterX");
        m_fCenterY = pReader->ReadFloat("CenterY");
        m_uiVerticalSensitivity = static_cast<unsigned>(pReader->ReadInt("VerticalDragSensitivity"));
        m_uiHorizontalSensitivity = static_cast<unsigned>(pReader->ReadInt("HorizontalDragSensitivity"));
    };
    if (uiVersion < CENTER_FOCUS_FRAMED_VERSION)
    {
        // In the older layout the values precede the composite block and have no comment tags
        // around them.
        readValues();
        CGUICompositeObject::ReadFromStream();
    }
    else
    {
        CGUICompositeObject::ReadFromStream();
        pReader->DeleteCommentTag("GUICenterFocusContainer");
        readValues();
        pReader->DeleteCommentTag("/GUICenterFocusContainer");
    }
}
