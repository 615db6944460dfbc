/*
 * Maps one animation's start and finish times to pixel places for a bar and its parts, and turns
 * presses and drags on them into new times. UpdateGeometry reads the times from the modifier,
 * converts them with XOf and runs again when the modifier, the range or the width changes.
 * DoButtonDown chooses between moving and stretching by setting flags, DoDrag acts on these flags,
 * and DoDragEnd clears them and tells the modifiers. Stretching writes the times itself, while
 * moving only sends a request through the modifier. The list of selected bars is shared, so it may
 * change during a notification.
 */
#include "TimelineBar.h"

#include "AnimationModifier.h"
#include "CGUIAnimation.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIGeometryObject.h"
#include "CGUIText.h"
#include "ControlHelpers.h"
#include "QEVMouseCursorManager.h"
#include "TimelineBarAttributeOverlay.h"
#include "TimelineBarObserver.h"
#include "TimelineRange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The images of the handles and of the toggle, folded and unfolded:
// normal, pressed, highlighted, grayed out.
constexpr ImageResource_t HANDLE_IMAGES[4] = {676, 677, 678, 679};
constexpr ImageResource_t FOLDED_IMAGES[4] = {688, 689, 690, 691};
constexpr ImageResource_t UNFOLDED_IMAGES[4] = {692, 693, 694, 695};
constexpr float DURATION_LABEL_WIDTH = 60.0f;
constexpr float DURATION_LABEL_HEIGHT = 30.0f;

// The button gets a null command because the bar does the work itself: DoClick and DoButtonDown
// compare the pointer with the button's rectangle. The array reference makes the compiler reject a
// set that does not have exactly four images.
CGUIButton* NewImageButton(CGUICompositeObject* pParent, const ImageResource_t (&images)[4])
{
    return new CGUIButton(pParent, 0.0f, 0.0f, NSmartPtr::SharedPtr<CGUICommand>(), images[0], images[1], images[2],
                          images[3], images[0], 0);
}

// Half open: the left and top edges belong to the rectangle, the right and bottom edges do not.
// Where the body ends at x 150 and the finish handle begins there, a press at 150 is the handle's
// alone.
bool BarContains(const CGUIRect& rect, float fX, float fY)
{
    return rect.x1 <= fX && fX < rect.x2 && rect.y1 <= fY && fY < rect.y2;
}

// The grid a bar snaps to; a grid of 0 would divide by nothing, so it means
// every millisecond.
unsigned SnapOf(const qev::TimelineRange* pRange)
{
    const unsigned uiSnap = pRange != nullptr ? pRange->GetSnapInterval() : 1;
    return uiSnap != 0 ? uiSnap : 1;
}

// The area is invalidated both before and after the change, so that the place the part leaves is
// covered as well as the one it takes.
void PlaceBarPart(CGUIObject* pObject, float fX, float fY, float fWidth, float fHeight)
{
    pObject->InvalidateArea();
    pObject->SetXPos(fX);
    pObject->SetYPos(fY);
    pObject->SetWidth(fWidth);
    pObject->SetHeight(fHeight);
    pObject->InvalidateArea();
}
} // namespace

namespace qev
{

// The parts are made here but not yet placed at the animation's times; that takes a first
// UpdateGeometry, for instance through SetWidth or a notification from the range.
TimelineBar::TimelineBar(AnimationModifier* pModifier, TimelineRange* pRange, CGUICompositeObject* pParent, float fX,
                         float fY, float fWidth, float fHeight, ObjectHandle_t objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pModifier(pModifier), m_pBody(nullptr),
      m_pStartHandle(nullptr), m_pFinishHandle(nullptr), m_pAttributeToggle(nullptr), m_pDurationLabel(nullptr),
      m_pDurationText(nullptr), m_fHandleWidth(HANDLE_WIDTH), m_fBarHeight(BAR_HEIGHT), m_fLineHeight(LINE_HEIGHT),
      m_fWideHandleHeight(WIDE_HANDLE_HEIGHT), m_fNarrowHandleHeight(NARROW_HANDLE_HEIGHT), m_bResizingFinish(false),
      m_bResizingStart(false), m_bMoving(false), m_bPressedInBody(false), m_bUnfolded(false), m_pRange(pRange),
      m_iMoveRemainder(0), m_fWantedHeight(0.0f), m_pSelectedBars(nullptr), m_uiReferenceTime(0)
{
    if (m_pRange != nullptr)
        m_pRange->AddObserver(this);
    if (m_pModifier != nullptr)
        m_pModifier->AddObserver(this);
    // The qualified name shows that this class's version runs: during construction an override in
    // a derived class is not reached.
    TimelineBar::CreateParts();
}

TimelineBar::~TimelineBar()
{
    if (m_pModifier != nullptr)
        m_pModifier->RemoveObserver(this);
    if (m_pRange != nullptr)
        m_pRange->RemoveObserver(this);
}

// --- parts --------------------------------------------------------------------------

void TimelineBar::CreateParts()
{
    const float fWidth = GetWidth();
    const float fHeight = GetHeight();
    // The body has to be made before the other parts, because DoButtonDown takes GetChild(0) for
    // the body when a handle is missing.
    m_pBody = new CGUIGeometryObject(this, 0.0f, 0.0f, fWidth * 0.5f, fHeight, BODY_COLOR,
                                     CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    m_pStartHandle = NewImageButton(this, HANDLE_IMAGES);
    m_pFinishHandle = NewImageButton(this, HANDLE_IMAGES);
    m_pAttributeToggle = NewImageButton(this, FOLDED_IMAGES);
    m_pAttributeToggle->SetYPos(fHeight - m_pAttributeToggle->GetHeight());
    ControlHelpers::AnchorObject(m_pAttributeToggle, true, false, false, false);

    m_pDurationLabel = new CGUICompositeObject(nullptr, 0.0f, 0.0f, DURATION_LABEL_WIDTH, DURATION_LABEL_HEIGHT, 0);
    m_pDurationText = ControlHelpers::CreateTextField(m_pDurationLabel, 0.0f, 0.0f, DURATION_LABEL_WIDTH,
                                                      DURATION_LABEL_HEIGHT, Qo_String(), false);
    m_pDurationText->GetLabel()->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
    ControlHelpers::AnchorObject(m_pDurationText, true, true, true, true);
    AddObject(m_pDurationLabel);
    if (m_pModifier != nullptr)
        UpdateDurationText();
}

// With an origin of 0, a scroll length of 10000 ms and a width of 2000 pixels, time 2500 lies at
// 500. The subtraction is unsigned, so the time must not lie before the origin. Without a range,
// or with a length of 0, the division gives infinity or NaN, which UpdateGeometry checks for
// before it places anything.
float TimelineBar::XOf(unsigned uiTime) const
{
    const unsigned uiOrigin = m_pRange != nullptr ? m_pRange->GetOrigin() : 0;
    const float fLength = m_pRange != nullptr ? static_cast<float>(m_pRange->GetScrollLength()) : 0.0f;
    return static_cast<float>(uiTime - uiOrigin) / fLength * GetWidth();
}

// Without a range each offset gives 0, so a stretch computed as the difference of two such times
// is 0 too.
unsigned TimelineBar::TimeAtOffset(float fOffset) const
{
    return m_pRange != nullptr ? m_pRange->TimeAtOffset(fOffset, GetWidth()) : 0;
}

void TimelineBar::UpdateGeometry()
{
    InvalidateArea();
    if (m_pModifier == nullptr)
        return;
    float fX1 = XOf(m_pModifier->GetStartTime());
    float fX2 = XOf(m_pModifier->GetFinishTime());
    float fWidth = fX2 - fX1;
    // A very short span is widened around its start: from 100 to 101 is 1 pixel wide, so the body
    // runs from 98.5 to 101.5. fX2 has to follow, because the finish handle is placed from it.
    if (fWidth < MINIMUM_BODY_WIDTH)
    {
        fWidth = MINIMUM_BODY_WIDTH;
        fX1 -= MINIMUM_BODY_WIDTH / 2.0f;
        fX2 = fX1 + MINIMUM_BODY_WIDTH;
    }
    // Without a timeline to map to there is no place: everything stays.
    if (!std::isfinite(fX1) || !std::isfinite(fWidth))
        return;

    PlaceBarPart(m_pBody, fX1, m_pBody->GetYPos(), fWidth, m_pBody->GetHeight());
    if (m_pDurationLabel != nullptr)
        PlaceBarPart(m_pDurationLabel, fX1, m_pDurationLabel->GetYPos(), fWidth, m_fBarHeight);
    // The lines take over the body's x and width but keep the y that BuildAttributeLines gave
    // them.
    for (CGUICompositeObject* pLine : m_AttributeLines)
        PlaceBarPart(pLine, fX1, pLine->GetYPos(), fWidth, pLine->GetHeight());

    if (m_pStartHandle != nullptr && m_pFinishHandle != nullptr)
    {
        // The body needs room for two handles and the toggle between them. With handles 10 wide, a
        // body of up to and including 30 pixels counts as too narrow.
        if (3.0f * m_fHandleWidth >= fWidth)
        {
            // Too narrow to hold them: the handles sit outside the body.
            const float fY = (m_fBarHeight - m_fNarrowHandleHeight) / 2.0f;
            // A gap of one handle width stays on either side of the body. For a body from 100 to
            // 120 the finish handle covers 130 to 140 and the start handle 80 to 90, and
            // DoButtonDown counts the gaps as body, which leaves a narrow bar something to be
            // moved by.
            PlaceBarPart(m_pFinishHandle, fX2 + m_fHandleWidth, fY, m_fHandleWidth, m_fNarrowHandleHeight);
            PlaceBarPart(m_pStartHandle, fX1 - 2.0f * m_fHandleWidth, fY, m_fHandleWidth, m_fNarrowHandleHeight);
            if (m_pAttributeToggle != nullptr)
                m_pAttributeToggle->SetInvisible(true);
        }
        else
        {
            PlaceBarPart(m_pFinishHandle, fX2 - m_fHandleWidth, 0.0f, m_fHandleWidth, m_fWideHandleHeight);
            PlaceBarPart(m_pStartHandle, fX1, 0.0f, m_fHandleWidth, m_fWideHandleHeight);
            if (m_pAttributeToggle != nullptr)
            {
                m_pAttributeToggle->SetInvisible(false);
                m_pAttributeToggle->InvalidateArea();
                // Centred by the handle width, not by the toggle's own: a body at 100 that is 60
                // wide puts the toggle at 125, between the handles at 100 and 150.
                m_pAttributeToggle->SetXPos(fX1 + (fWidth - m_fHandleWidth) / 2.0f);
            }
        }
        m_pStartHandle->InvalidateArea();
        m_pFinishHandle->InvalidateArea();
    }
    if (m_pAttributeToggle != nullptr)
        m_pAttributeToggle->InvalidateArea();
    InvalidateArea();
}

void TimelineBar::UpdateDurationText()
{
    if (m_pDurationText == nullptr || m_pModifier == nullptr)
        return;
    // The difference is unsigned and relies on the finish not lying before the start, an order
    // that SetStartClamped and SetFinishClamped keep while stretching.
    m_pDurationText->SetLabel(Qo_String(m_pModifier->GetFinishTime() - m_pModifier->GetStartTime()) + "ms");
}

// --- attribute lines ----------------------------------------------------------------

void TimelineBar::BuildAttributeLines()
{
    // Lines are appended to those already there, so the callers see to it that the list is empty:
    // OnValuesChanged removes the lines first, and DoClick builds only when it has just left the
    // folded state.
    CGUIAnimation* pAnimation = m_pModifier != nullptr ? m_pModifier->GetAnimation() : nullptr;
    if (pAnimation == nullptr)
        return;
    const unsigned uiCount = pAnimation->GetNofAnimatedAttributes();
    for (unsigned i = 0; i < uiCount; ++i)
    {
        const CGUIAnimatedAttribute& entry = pAnimation->GetAnimatedAttribute(i);
        const unsigned uiLine = static_cast<unsigned>(m_AttributeLines.size());
        // The line number comes from the list's size, which stacks the lines below the bar: with a
        // bar height of 50 and a line height of 20 they start at 50, 70, 90. The width given here
        // is provisional until UpdateGeometry fits it to the body.
        auto* pLine = new CGUICompositeObject(this, 0.0f, m_fBarHeight + static_cast<float>(uiLine) * m_fLineHeight,
                                              LINE_WIDTH, m_fLineHeight, 0);
        try
        {
            auto* pOverlay = new TimelineBarAttributeOverlay(nullptr, 0.0f, 0.0f, pLine->GetWidth(),
                                                             pLine->GetHeight());
            try
            {
                pOverlay->SetTargetAttribute(entry.GetTargetAttribute());
                pOverlay->SetStartValue(entry.GetStartValue());
                pOverlay->SetTargetValue(entry.GetTargetValue());
                pOverlay->SetEasingType(entry.GetEasingType());
            }
            catch (...)
            {
                // The overlay has no parent yet, so deleting the line in the outer handler would
                // not reach it.
                delete pOverlay;
                throw;
            }
            auto* pBackground = new CGUIGeometryObject(pLine, 0.0f, 0.0f, pLine->GetWidth(), pLine->GetHeight(),
                                                       uiLine % 2 == 0 ? EVEN_LINE_COLOR : ODD_LINE_COLOR,
                                                       CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
            pBackground->SetBorderColor(0x00000000);
            ControlHelpers::AnchorObject(pBackground, true, true, true, true);
            pLine->AddObject(pOverlay);
            ControlHelpers::AnchorObject(pOverlay, true, true, true, true);
        }
        catch (...)
        {
            // A name the attribute vocabulary lacks: no half-made line stays.
            delete pLine;
            // The exception goes on to the caller, so the remaining attributes get no line and the
            // closing UpdateGeometry is skipped. Lines finished for earlier attributes stay in the
            // list.
            throw;
        }
        m_AttributeLines.push_back(pLine);
    }
    UpdateGeometry();
}

void TimelineBar::RemoveAttributeLines()
{
    std::vector<CGUICompositeObject*> lines;
    // The member list is emptied before the first line is deleted, so that code running during the
    // deletions, such as UpdateGeometry, finds no pointer to a deleted line.
    lines.swap(m_AttributeLines);
    for (CGUICompositeObject* pLine : lines)
    {
        pLine->InvalidateArea();
        delete pLine;
    }
}

void TimelineBar::UpdateWantedHeight()
{
    const float fHeight = m_fBarHeight + static_cast<float>(m_AttributeLines.size()) * m_fLineHeight;
    // The exact comparison works because the same formula is used each time, so an equal number of
    // lines gives an equal height. The stored height starts at 0, so the first call gets past this
    // test even without lines.
    if (fHeight == m_fWantedHeight)
        return;
    // Stored before the observers are told, so that GetWantedHeight already gives them the new
    // value. Three lines give 50 + 3 * 20 = 110.
    m_fWantedHeight = fHeight;
    m_Observers.ForEach([this](TimelineBarObserver& observer) { observer.OnBarHeightChanged(this); });
}

// --- notifications ------------------------------------------------------------------

void TimelineBar::OnValuesChanged(AnimationModifier* /*pModifier*/)
{
    // The lines hold copies of the old values in their overlays, so they are rebuilt, not updated.
    // While the bar is folded there are none, and its height stays as it is.
    RemoveAttributeLines();
    if (m_bUnfolded)
    {
        BuildAttributeLines();
        UpdateWantedHeight();
    }
    UpdateDurationText();
}

void TimelineBar::OnMoveRequested(AnimationModifier* /*pModifier*/, const int& /*delta*/)
{
    // The delta is not applied here. The bar takes its place from the times the modifier holds
    // now, so it shows a move only once the modifier's times have changed.
    UpdateGeometry();
}

void TimelineBar::OnModifierReloaded(AnimationModifier* /*pModifier*/)
{
    UpdateDurationText();
    UpdateGeometry();
}

void TimelineBar::OnTotalLengthChanged()
{
    // The scroll length is the divisor in XOf, so each part shifts although the animation's times
    // are the same.
    UpdateGeometry();
}

void TimelineBar::OnVisibleRangeChanged()
{
    UpdateGeometry();
}

// --- state --------------------------------------------------------------------------

void TimelineBar::AddObserver(TimelineBarObserver* pObserver)
{
    m_Observers.Add(pObserver);
}

void TimelineBar::BeginStartResize()
{
    // The two resizing flags exclude each other, and ResizeSelected relies on that to know which
    // end to move. The reference time starts at the end's present time and from then on follows
    // the pointer without snapping.
    m_bResizingStart = true;
    m_bResizingFinish = false;
    if (m_pModifier != nullptr)
        m_uiReferenceTime = m_pModifier->GetStartTime();
}

void TimelineBar::BeginFinishResize()
{
    m_bResizingFinish = true;
    m_bResizingStart = false;
    if (m_pModifier != nullptr)
        m_uiReferenceTime = m_pModifier->GetFinishTime();
}

Qo_String TimelineBar::GetInfoText() const
{
    return m_pModifier != nullptr ? m_pModifier->GetInfoText() : Qo_String();
}

bool TimelineBar::IsSelectedBar() const
{
    return m_pSelectedBars != nullptr &&
           std::find(m_pSelectedBars->begin(), m_pSelectedBars->end(), this) != m_pSelectedBars->end();
}

std::vector<TimelineBar*> TimelineBar::ActedOnBars() const
{
    // Returned by value, so that a caller can go on iterating while notifications change the
    // shared list.
    if (IsSelectedBar())
        return *m_pSelectedBars;
    // A bar just drawn on an empty row is not selected yet; stretching every
    // selected bar instead would change animations the user did not touch.
    return {const_cast<TimelineBar*>(this)};
}

int TimelineBar::CurrentModifierKeys()
{
    const CGUIEvent* pEvent = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetCurrentEvent();
    // Without a current event no key counts as held, so a stretch called from code snaps to the
    // grid.
    return pEvent != nullptr ? pEvent->GetModifiers() : 0;
}

// --- stretching ---------------------------------------------------------------------

void TimelineBar::ResizeSelected(int iDelta)
{
    const std::vector<TimelineBar*> bars = ActedOnBars();
    long long llDelta = iDelta;
    if (llDelta < 0)
    {
        // No end before 0.
        long long llLimit = -llDelta;
        // One limit is shared by the bars, so they keep their distances. With reference times 50
        // and 300, a delta of -100 becomes -50 for both, giving 0 and 250.
        for (const TimelineBar* pBar : bars)
            llLimit = std::min<long long>(llLimit, pBar->m_uiReferenceTime);
        llDelta = -llLimit;
    }
    const bool bFree = (CurrentModifierKeys() & ALT) != 0;
    for (TimelineBar* pBar : bars)
    {
        // The reference time keeps the unsnapped position, so that small steps add up. On a grid
        // of 100 from 500, three steps of 20 give references 520, 540 and 560, and the end stays
        // at 500 twice before it goes to 600.
        pBar->m_uiReferenceTime = static_cast<unsigned>(static_cast<long long>(pBar->m_uiReferenceTime) + llDelta);
        unsigned uiTime = pBar->m_uiReferenceTime;
        if (!bFree)
        {
            // To the nearest point of the grid, halves upwards.
            const unsigned uiSnap = SnapOf(pBar->m_pRange);
            // On a grid of 100, 1249 becomes 1299 - 99 = 1200 and 1250 becomes 1300. On a grid of
            // 1 the half is 0 and the time stays as it is.
            const unsigned uiHalfUp = uiTime + uiSnap / 2;
            uiTime = uiHalfUp - uiHalfUp % uiSnap;
        }
        if (pBar->m_pModifier == nullptr)
            continue;
        // If this call swaps the roles, the next test finds m_bResizingFinish set and sets the
        // same finish time once more, which changes nothing.
        if (pBar->m_bResizingStart)
            pBar->SetStartClamped(uiTime);
        if (pBar->m_bResizingFinish)
            pBar->SetFinishClamped(uiTime);
        pBar->UpdateDurationText();
        pBar->UpdateGeometry();
    }
}

// Needs a modifier; ResizeSelected skips bars without one. For a span from 200 to 500 whose start
// is dragged to 700, the start stops at 500, the roles swap and SetFinishClamped moves the finish
// to 700. That call does not swap back, because 700 lies after the new start. The swapped flags
// make the next drag step go on with the finish.
void TimelineBar::SetStartClamped(unsigned uiTime)
{
    const unsigned uiFinish = m_pModifier->GetFinishTime();
    if (uiTime <= uiFinish)
    {
        m_pModifier->SetStartTime(uiTime);
        return;
    }
    m_pModifier->SetStartTime(uiFinish);
    m_bResizingStart = false;
    m_bResizingFinish = true;
    SetFinishClamped(uiTime);
}

// The mirror of SetStartClamped: for a span from 200 to 500 whose finish is dragged to 100, the
// finish stops at 200 and the start goes to 100. Moving the standing end's neighbour first keeps
// start and finish in order between the two calls.
void TimelineBar::SetFinishClamped(unsigned uiTime)
{
    const unsigned uiStart = m_pModifier->GetStartTime();
    if (uiTime >= uiStart)
    {
        m_pModifier->SetFinishTime(uiTime);
        return;
    }
    m_pModifier->SetFinishTime(uiStart);
    m_bResizingFinish = false;
    m_bResizingStart = true;
    SetStartClamped(uiTime);
}

// --- pointer ------------------------------------------------------------------------

void TimelineBar::UpdateMouseCursor(float fX, float fY) const
{
    const bool bOverHandle = m_pStartHandle != nullptr && m_pFinishHandle != nullptr &&
                             (BarContains(m_pStartHandle->GetAbsRect(), fX, fY) ||
                              BarContains(m_pFinishHandle->GetAbsRect(), fX, fY));
    QEVMouseCursorManager::SetEditorCursor(bOverHandle ? QEVMouseCursorManager::CURSOR_SIZE_WE
                                                       : QEVMouseCursorManager::CURSOR_ARROW);
}

bool TimelineBar::DoMouseEnter(const float& fX, const float& fY)
{
    UpdateMouseCursor(fX, fY);
    return true;
}

bool TimelineBar::DoMouseLeave(const float& fX, const float& fY)
{
    UpdateMouseCursor(fX, fY);
    return true;
}

bool TimelineBar::DoMouseMove(const float& fX, const float& fY)
{
    UpdateMouseCursor(fX, fY);
    return true;
}

bool TimelineBar::DoButtonDown(const float& fX, const float& fY)
{
    CGUIRect body;
    if (m_pStartHandle != nullptr && m_pFinishHandle != nullptr)
    {
        const CGUIRect start = m_pStartHandle->GetAbsRect();
        const CGUIRect finish = m_pFinishHandle->GetAbsRect();
        // The body counts from the inner edge of one handle to the inner edge of the other, so a
        // press on a handle is not a press in the body, and stretching and moving do not begin
        // together.
        body = CGUIRect(start.x2, start.y1, finish.x1, finish.y2);
    }
    else if (CGUIObject* pFirst = GetChild(0))
    {
        body = pFirst->GetAbsRect();
    }
    m_bPressedInBody = BarContains(body, fX, fY);

    const auto reportPress = [this] {
        m_Observers.ForEach([this](TimelineBarObserver& observer) { observer.OnBarPressed(this); });
    };
    // With these keys neither a move nor a stretch begins. m_bPressedInBody is already set by now,
    // so IsPressedInBody answers for such a press as well.
    if ((CurrentModifierKeys() & (SHIFT | CONTROL)) != 0)
    {
        reportPress();
        return true;
    }

    const auto isOver = [fX](const CGUIButton* pHandle) {
        if (pHandle == nullptr)
            return false;
        const CGUIRect rect = pHandle->GetAbsRect();
        // Only the x range is compared, so the height of the press within the bar does not matter
        // for taking a handle.
        return rect.x1 <= fX && fX < rect.x2;
    };
    const bool bOverStart = isOver(m_pStartHandle);
    const bool bOverFinish = !bOverStart && isOver(m_pFinishHandle);
    // Reported first: the press may select the bar, which puts it into the
    // selected bars.
    if (!IsSelectedBar() || (!m_bPressedInBody && !bOverStart && !bOverFinish))
        reportPress();
    if ((bOverStart || bOverFinish) && m_pSelectedBars != nullptr)
    {
        // The list is read after the press was reported, so a bar that the report selected is
        // stretched along with the others. Each bar takes its own reference time, which lets spans
        // of different lengths change by the same delta.
        for (TimelineBar* pBar : *m_pSelectedBars)
        {
            if (pBar->m_pModifier == nullptr)
                continue;
            if (bOverStart)
                pBar->BeginStartResize();
            else
                pBar->BeginFinishResize();
        }
        UpdateMouseCursor(fX, fY);
    }
    if (m_bPressedInBody && !m_bMoving)
        m_bMoving = true;
    return false;
}

bool TimelineBar::DoDrag(const float& fDx, const float& /*fDy*/, const float& fX, const float& fY)
{
    bool bHandled = false;
    if (m_bResizingStart || m_bResizingFinish)
    {
        const float fLeft = GetAbsXPos();
        // The pointer's place before this step and its place now are both converted, and their
        // difference is the delta. As each step starts at the time where the last one ended,
        // rounding in TimeAtOffset does not pile up over a long drag.
        const unsigned uiFrom = TimeAtOffset(fX - fDx - fLeft);
        const unsigned uiTo = TimeAtOffset(fX - fLeft);
        ResizeSelected(static_cast<int>(static_cast<long long>(uiTo) - static_cast<long long>(uiFrom)));
        bHandled = true;
    }
    else if (m_bMoving && m_pModifier != nullptr)
    {
        const float fLength = m_pRange != nullptr ? static_cast<float>(m_pRange->GetScrollLength()) : 0.0f;
        const float fWidth = GetWidth();
        const float fTravel = fWidth > 0.0f ? std::trunc(fDx / fWidth * fLength) : 0.0f;
        // Collects the milliseconds dragged but not yet asked for. On a grid of 100 from start
        // 200, a step of 30 gives candidate 230, which snaps to 200, so nothing moves; a further
        // 80 gives 310, which snaps to 300, so 100 is requested and 10 remains.
        m_iMoveRemainder += static_cast<int>(fTravel);
        const unsigned uiStart = m_pModifier->GetStartTime();
        int iDelta = m_iMoveRemainder;
        bool bMove = true;
        if ((CurrentModifierKeys() & ALT) == 0)
        {
            // Down to the grid.
            const unsigned uiSnap = SnapOf(m_pRange);
            const unsigned uiCandidate = uiStart + static_cast<unsigned>(m_iMoveRemainder);
            const unsigned uiSnapped = uiCandidate - uiCandidate % uiSnap;
            // A bar off the grid that is dragged right waits for the next
            // point of the grid instead of jumping back to the one before.
            bMove = uiSnapped != uiStart && (m_iMoveRemainder < 0 || uiSnapped > uiStart);
            iDelta = static_cast<int>(uiSnapped - uiStart);
        }
        if (bMove)
        {
            // The selection moves every selected animation and re-notifies
            // their bars.
            m_pModifier->NotifyMoveRequested(iDelta);
            m_iMoveRemainder -= iDelta;
        }
        bHandled = true;
    }
    UpdateMouseCursor(fX, fY);
    return bHandled;
}

bool TimelineBar::DoDragEnd(const float& fX, const float& fY)
{
    // A copy: what the animations tell may rebuild the selected bars, and a
    // bar deleted meanwhile has left the live list.
    const std::vector<TimelineBar*> bars = ActedOnBars();
    // Compares addresses only and does not read the bar, so it can be asked about a bar that has
    // been deleted. It has to come first in each condition, before a member is read.
    const auto isLive = [this](const TimelineBar* pBar) {
        return pBar == this || (m_pSelectedBars != nullptr && std::find(m_pSelectedBars->begin(),
                                                                        m_pSelectedBars->end(),
                                                                        pBar) != m_pSelectedBars->end());
    };
    for (TimelineBar* pBar : bars)
    {
        if (!isLive(pBar) || pBar->m_pModifier == nullptr || !(pBar->m_bResizingStart || pBar->m_bResizingFinish))
            continue;
        pBar->m_pModifier->NotifyMoveFinished();
        // Asked again because NotifyMoveFinished may have removed the bar from the list or ended
        // its stretch. The flags are cleared before the last notification, after which this loop
        // does not touch the bar again.
        if (isLive(pBar) && (pBar->m_bResizingStart || pBar->m_bResizingFinish))
        {
            pBar->m_bResizingStart = false;
            pBar->m_bResizingFinish = false;
            pBar->m_pModifier->NotifyTimingChanged();
        }
    }
    for (TimelineBar* pBar : bars)
    {
        if (!isLive(pBar))
            continue;
        if (pBar->m_bMoving && pBar->m_pModifier != nullptr)
            pBar->m_pModifier->NotifyTimingChanged();
        // Here the bar is written to after its notification, so it has to be looked up once more.
        // Dropping the remainder keeps milliseconds left over from this drag out of the next one.
        if (isLive(pBar))
        {
            pBar->m_iMoveRemainder = 0;
            pBar->m_bMoving = false;
        }
    }
    m_Observers.ForEach([this](TimelineBarObserver& observer) { observer.OnBarDragFinished(this); });
    UpdateMouseCursor(fX, fY);
    m_bPressedInBody = false;
    return false;
}

bool TimelineBar::DoClick(const float& fX, const float& fY)
{
    if (m_pAttributeToggle == nullptr || !BarContains(m_pAttributeToggle->GetAbsRect(), fX, fY))
        return true;
    m_bUnfolded = !m_bUnfolded;
    const ImageResource_t(&images)[4] = m_bUnfolded ? UNFOLDED_IMAGES : FOLDED_IMAGES;
    m_pAttributeToggle->SetImages(images[0], images[1], images[2], images[3], images[0]);
    if (m_bUnfolded)
        BuildAttributeLines();
    else
        RemoveAttributeLines();
    // Has to follow the change of the lines, since the height is computed from their number.
    UpdateWantedHeight();
    return true;
}

void TimelineBar::SetWidth(const float& fWidth)
{
    // The base class takes the width first, because XOf reads it back through GetWidth to scale
    // times to pixels.
    CGUICompositeObject::SetWidth(fWidth);
    UpdateGeometry();
}

} // namespace qev
