/*
 * Arranges child controls on a tilted ring, scales them by depth and turns the ring until the
 * selected child is in front. m_fRotation is the current angle in degrees and m_fTargetRotation
 * the angle that timer ticks move it towards; Arrange derives sizes, positions and z-order from
 * the current one. Keys, steps and values set a target through RotateToEntry, while a drag moves
 * the angle directly, then glides on and settles on the front child. Child sizes are calculated
 * from the unscaled rectangles in m_SizeStorage, so repeated scaling does not accumulate.
 */
#include "CGUICarousel.h"

#include "CDataPoolConnector.h"
#include "CGUIControlFrame.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "ControlClassID.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr unsigned CAROUSEL_CLASS_VERSION = 4;
constexpr unsigned CAROUSEL_OLDEST_VERSION = 2;
// From this version the values follow the children, in a group of their own.
constexpr unsigned CAROUSEL_GROUP_VERSION = 4;
// From this version the stream holds the Vertical flag; for an older one ReadValues keeps the
// current setting.
constexpr unsigned CAROUSEL_VERTICAL_VERSION = 3;
// Pi / 180. The tilt is stored in radians but set and streamed in degrees; the rotation stays in
// degrees until Arrange needs its sine and cosine.
constexpr float CAROUSEL_RADIANS_PER_DEGREE = 0.017453292f;
// Timer interval for a turn started by RotateToEntry. A glide that is still running keeps its own
// shorter interval, because RotateToEntry starts no second timer.
constexpr unsigned CAROUSEL_TURN_INTERVAL = 40;
constexpr unsigned CAROUSEL_GLIDE_INTERVAL = 20;
} // namespace

CGUICarousel::CGUICarousel(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitCarousel(fWidth * 0.5f, true);
}

CGUICarousel::CGUICarousel() : CGUICompositeObject()
{
    InitCarousel(50.0f, false);
}

// Shared by both constructors. Arrange returns at once here because there are no children yet. The
// carousel itself is not focussable; the focus belongs to the selected child.
void CGUICarousel::InitCarousel(float fRadius, bool bRotateByCursorKeys)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUICarousel");
    SetClassTagName(ClassTagName);
    m_fRotation = 0.0f;
    m_fTargetRotation = 0.0f;
    m_fTilt = 0.0f;
    m_iSelectedIndex = 0;
    m_bRotateByCursorKeys = bRotateByCursorKeys;
    m_fRadius = fRadius;
    m_bDragging = false;
    m_fPerspectiveFactor = 0.5f;
    m_bFlowMode = false;
    m_iNumberOfEntries = 0;
    m_bSettling = false;
    m_fDragSpeed = 0.0f;
    m_bVertical = false;
    Arrange();
    CGUIObject::SetDisabled(false);
    CGUIObject::SetFocussable(false);
}

CGUICarousel::~CGUICarousel()
{
    // The timer was started with this object as its target, so it has to stop before the object
    // goes.
    CGUIControlFrame::StopTimer(this);
    // The entries only point to the children; clearing them deletes no child.
    m_SizeStorage.clear();
}

bool CGUICarousel::IsInteractive()
{
    return false;
}

// --- settings --------------------------------------------------------------------------

void CGUICarousel::SetTilt(float fDegrees)
{
    // Limited to 0 to 180 degrees. At 0 the ring is seen as a full circle with no scaling, at 90
    // it is seen edge on with the strongest scaling, and beyond 90 the cosine turns negative, so
    // the front moves to the other side of the centre.
    m_fTilt = std::min(180.0f, std::max(0.0f, fDegrees)) * CAROUSEL_RADIANS_PER_DEGREE;
    Arrange();
}

void CGUICarousel::SetRadius(float fRadius)
{
    m_fRadius = fRadius;
    Arrange();
}

void CGUICarousel::SetPerspectiveFactor(float fFactor)
{
    m_fPerspectiveFactor = fFactor;
    Arrange();
}

// In flow mode the number of entries, not the number of children, sets the angle between
// neighbours and how many are visible. Switching the mode off makes the hidden children visible
// again through Arrange.
void CGUICarousel::SetFlowMode(bool bFlowMode, int iNumberOfEntries)
{
    m_bFlowMode = bFlowMode;
    m_iNumberOfEntries = iNumberOfEntries;
    Arrange();
}

void CGUICarousel::SetVertical(bool bVertical)
{
    m_bVertical = bVertical;
    Arrange();
}

void CGUICarousel::SetWidth(const float& fWidth)
{
    CGUIObject::SetWidth(fWidth);
    Arrange();
}

void CGUICarousel::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    Arrange();
}

// --- children --------------------------------------------------------------------------

bool CGUICarousel::AddObject(CGUIObject* pObject)
{
    const bool bAdded = CGUICompositeObject::AddObject(pObject);
    if (bAdded)
    {
        const float fX = pObject->GetXPos();
        const float fY = pObject->GetYPos();
        // The size has to be stored before Arrange runs, since Arrange overwrites the child's
        // width and height with scaled ones.
        m_SizeStorage.push_back({pObject, CGUIRect(fX, fY, fX + pObject->GetWidth(), fY + pObject->GetHeight())});
        UpdateFocusability();
        Arrange();
    }
    return bAdded;
}

// Gives the child its unscaled size back before it leaves, so that it does not keep the scale of
// its last place on the ring. A selection beyond the remaining children falls back to index 0.
bool CGUICarousel::RemoveObject(CGUIObject* pObject)
{
    const auto entry = std::find_if(m_SizeStorage.begin(), m_SizeStorage.end(),
                                    [pObject](const sSizeStorage& stored) { return stored.pObject == pObject; });
    if (entry != m_SizeStorage.end())
    {
        pObject->SetWidth(entry->unscaled.x2 - entry->unscaled.x1);
        pObject->SetHeight(entry->unscaled.y2 - entry->unscaled.y1);
        m_SizeStorage.erase(entry);
    }
    const bool bRemoved = CGUICompositeObject::RemoveObject(pObject);
    if (m_iSelectedIndex < 0 || static_cast<Qo_UInt32>(m_iSelectedIndex) >= GetChildCount())
        m_iSelectedIndex = 0;
    UpdateFocusability();
    Arrange();
    return bRemoved;
}

// Searches by pointer. A child without an entry gets a default rectangle, and Arrange checks the
// valid flag before using the result.
CGUIRect CGUICarousel::GetUnscaledRect(const CGUIObject* pObject) const
{
    for (const sSizeStorage& stored : m_SizeStorage)
        if (stored.pObject == pObject)
            return stored.unscaled;
    return CGUIRect();
}

void CGUICarousel::RestoreUnscaledSizes()
{
    for (const sSizeStorage& stored : m_SizeStorage)
    {
        stored.pObject->SetWidth(stored.unscaled.x2 - stored.unscaled.x1);
        stored.pObject->SetHeight(stored.unscaled.y2 - stored.unscaled.y1);
    }
}

// Makes the selected child the only focussable one; with a negative index none is.
void CGUICarousel::UpdateFocusability()
{
    Qo_UInt32 uiIndex = 0;
    for (auto* pNode = GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++uiIndex)
        pNode->m_Element->SetFocussable(m_iSelectedIndex >= 0 && uiIndex == static_cast<Qo_UInt32>(m_iSelectedIndex));
}

// --- the ring --------------------------------------------------------------------------

float CGUICarousel::AngleStep() const
{
    if (m_bFlowMode)
        return m_iNumberOfEntries != 0 ? 360.0f / static_cast<float>(m_iNumberOfEntries) : 0.0f;
    const Qo_UInt32 uiCount = GetChildCount();
    return uiCount != 0 ? 360.0f / static_cast<float>(uiCount) : 0.0f;
}

// Places each child from its index and the rotation. Angle 0 is the front, where the cosine is 1;
// the cosine also serves as depth. Must run after any change to rotation, radius, tilt, mode, size
// or children.
void CGUICarousel::Arrange()
{
    if (GetChildCount() == 0)
        return;
    const float s = AngleStep();
    const float fSinTilt = std::sin(m_fTilt);
    const float fCosTilt = std::cos(m_fTilt);
    // A quarter of the ring and one more to each side. With 12 entries the window is 4, so with
    // index 6 selected the children 2 to 10 are shown.
    const int iWindow = m_iNumberOfEntries / 4 + 1;
    std::vector<ZOrderEntry> depths;
    int i = 0;
    for (auto* pNode = GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++i)
    {
        CGUIObject* pChild = pNode->m_Element;
        if (m_bFlowMode && std::abs(m_iSelectedIndex - i) > iWindow)
        {
            pChild->SetInvisible(true);
            // A hidden child gets no depth entry, so it is not brought to the front below and
            // cannot become the front child that way.
            continue;
        }
        pChild->SetInvisible(false);
        const float fTheta = (static_cast<float>(i) * s + m_fRotation) * CAROUSEL_RADIANS_PER_DEGREE;
        const float c = std::cos(fTheta);
        // With a tilt of 90 degrees and a factor of 0.5 the scale runs from 1.5 at the front to
        // 0.5 at the back.
        const float k = 1.0f + c * fSinTilt * m_fPerspectiveFactor;
        const CGUIRect unscaled = GetUnscaledRect(pChild);
        const float w = unscaled.valid ? (unscaled.x2 - unscaled.x1) * k : 0.0f;
        const float h = unscaled.valid ? (unscaled.y2 - unscaled.y1) * k : 0.0f;
        pChild->SetWidth(w);
        pChild->SetHeight(h);
        const float fW = GetWidth();
        const float fH = GetHeight();
        if (m_bVertical)
        {
            pChild->SetXPos(fW * 0.5f - w * 0.5f + m_fRadius * c * fCosTilt);
            pChild->SetYPos(fH * 0.5f - h * 0.5f + m_fRadius * std::sin(fTheta));
        }
        else
        {
            pChild->SetXPos(fW * 0.5f - w * 0.5f + m_fRadius * std::sin(fTheta));
            pChild->SetYPos(fH * 0.5f - h * 0.5f + m_fRadius * c * fCosTilt);
        }
        // After any entries of the same depth.
        const auto position = std::upper_bound(depths.begin(), depths.end(), c,
                                               [](float fDepth, const ZOrderEntry& entry) { return fDepth < entry.fDepth; });
        depths.insert(position, ZOrderEntry{pChild, c});
        pChild->InvalidateArea();
    }
    // From the farthest to the nearest, so that the nearest child ends up last in the z-order,
    // where FrontChild looks for it.
    for (const ZOrderEntry& entry : depths)
        BringToFront(entry.pObject);
}

// Reads the z-order, so it matches the rotation only after Arrange has run. Returns null when the
// list is empty.
CGUIObject* CGUICarousel::FrontChild() const
{
    const auto* pLast = GetZOrderList().GetLastNode();
    return pLast != nullptr ? pLast->m_Element : nullptr;
}

// Changes the selection without turning the ring. Null, an object that is no child and the entry
// already selected are ignored, so observers hear only of a real change.
void CGUICarousel::SelectEntry(CGUIObject* pObject)
{
    if (pObject == nullptr)
        return;
    const Qo_UInt32 uiIndex = GetChildIndex(pObject);
    if (uiIndex == NO_CHILD_INDEX || static_cast<int>(uiIndex) == m_iSelectedIndex)
        return;
    CGUIObject* pPrevious = m_iSelectedIndex >= 0 ? GetChild(static_cast<Qo_UInt32>(m_iSelectedIndex)) : nullptr;
    m_iSelectedIndex = static_cast<int>(uiIndex);
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(CGUIValue(m_iSelectedIndex), this, 0, 0);
    // The new entry must be focussable before it asks for the focus; the previous one loses the
    // ability only afterwards.
    pObject->SetFocussable(true);
    pObject->RequestFocusRecursive();
    if (pPrevious != nullptr)
        pPrevious->SetFocussable(false);
}

void CGUICarousel::RotateToEntry(CGUIObject* pObject)
{
    if (pObject == nullptr || GetChildIndex(pObject) == NO_CHILD_INDEX)
        return;
    SelectEntry(pObject);
    // Entry i stands at i steps, so the ring turns back by as much: entry 2 of 8 needs -90
    // degrees.
    m_fTargetRotation = -static_cast<float>(GetChildIndex(pObject)) * AngleStep();
    // The shorter way round. A tiny radius can turn the ring so far that
    // adding one turn would no longer change the angle: the whole turns
    // beyond the first go at once (fmod is exact), so the steps below are
    // at most two. An angle that is not finite has no way round.
    if (std::isfinite(m_fRotation) && std::isfinite(m_fTargetRotation))
    {
        m_fRotation = std::fmod(m_fRotation, 360.0f);
        // Whole turns go to the current angle, which leaves the picture as it is. From 0 to a
        // target of -315 the angle becomes -360, and the ring turns 45 degrees instead of 315.
        while (m_fTargetRotation - m_fRotation > 180.0f)
            m_fRotation += 360.0f;
        while (m_fRotation - m_fTargetRotation > 180.0f)
            m_fRotation -= 360.0f;
    }
    if (!IsAnimating())
        CGUIControlFrame::StartTimer(this, CAROUSEL_TURN_INTERVAL);
    InvalidateArea();
}

// Outside flow mode the index wraps: with 5 children, 5 becomes 0 and -1 becomes 4. In flow mode
// -1 selects nothing, and the ring turns to the entry that is still selected.
void CGUICarousel::StepTo(int iIndex)
{
    const int iCount = static_cast<int>(GetChildCount());
    if (!m_bFlowMode)
    {
        if (iIndex < 0)
            iIndex = iCount - 1;
        else if (iIndex > iCount - 1)
            iIndex = 0;
    }
    SelectEntry(iIndex >= 0 ? GetChild(static_cast<Qo_UInt32>(iIndex)) : nullptr);
    RotateToEntry(m_iSelectedIndex >= 0 ? GetChild(static_cast<Qo_UInt32>(m_iSelectedIndex)) : nullptr);
}

bool CGUICarousel::DoDecrease()
{
    StepTo(m_iSelectedIndex - 1);
    return false;
}

bool CGUICarousel::DoIncrease()
{
    StepTo(m_iSelectedIndex + 1);
    return false;
}

bool CGUICarousel::DoKeyDown(const int& iKey, const int&)
{
    if (!m_bRotateByCursorKeys)
        return false;
    // The keys name the way the front of the ring moves: a higher index stands to the right or
    // below, and bringing it forward moves the front left or up.
    const int iNext = m_bVertical ? GK_UP : GK_LEFT;
    const int iPrevious = m_bVertical ? GK_DOWN : GK_RIGHT;
    if (iKey == iNext)
        DoIncrease();
    else if (iKey == iPrevious)
        DoDecrease();
    else
        return false;
    return true;
}

bool CGUICarousel::SetValue(const CGUIValue& value)
{
    // The value is a child index. A negative one gives null, which RotateToEntry ignores.
    const int iIndex = value.ToInt();
    RotateToEntry(iIndex >= 0 ? GetChild(static_cast<Qo_UInt32>(iIndex)) : nullptr);
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(value, this, 0, 0);
    return true;
}

bool CGUICarousel::DoDrag(const float& fDx, const float& fDy, const float&, const float&)
{
    if (!m_bDragging)
    {
        // The timer stops on the first movement, so that a running turn does not work against the
        // pointer.
        CGUIControlFrame::StopTimer(this);
        m_bDragging = true;
    }
    const float m = m_bVertical ? fDy : fDx;
    // Running average in which older movements lose half their weight each time; DoDragEnd turns
    // it into the glide.
    m_fDragSpeed = (m + m_fDragSpeed) * 0.5f;
    // Without a radius the ring has no circumference to turn along.
    if (m != 0.0f && m_fRadius != 0.0f)
    {
        // Dragging by the ring's diameter makes half a turn: with radius 100, a movement of 200
        // gives 180 degrees and one of 10 gives 9.
        const float a = 180.0f / (2.0f * m_fRadius / m);
        const int iLast = static_cast<int>(GetChildCount()) - 1;
        // At either end of the flow, pulling further outwards moves the ring at a fifth of the
        // rate, as there is no entry to follow.
        if (m_bFlowMode && ((m_iSelectedIndex == 0 && m > 0.0f) || (m_iSelectedIndex == iLast && m < 0.0f)))
            m_fRotation += a * 0.2f;
        else
        {
            m_fRotation += a;
            if (m_fRotation > 180.0f)
                m_fRotation -= 360.0f;
            else if (m_fRotation < -180.0f)
                m_fRotation += 360.0f;
        }
    }
    // Arrange has to come first, because the front child is taken from the z-order it sets.
    Arrange();
    SelectEntry(FrontChild());
    return true;
}

bool CGUICarousel::DoDragEnd(const float&, const float&)
{
    m_bSettling = true;
    // The glide goes on by twice the averaged movement, taken as degrees: an average of 5 adds 10.
    // The speed is cleared only after this use.
    m_fTargetRotation = m_fRotation + 2.0f * m_fDragSpeed;
    CGUIControlFrame::StartTimer(this, CAROUSEL_GLIDE_INTERVAL);
    m_fDragSpeed = 0.0f;
    m_bDragging = false;
    return true;
}

// One timer tick. The angle covers a share of the remaining way, so the turn slows down towards
// its target.
void CGUICarousel::DoAnimate(const float& fFactor)
{
    // A factor of 1 covers a tenth of the way. The limit of 10 covers all of it, so a late tick
    // does not overshoot.
    const float d = (m_fTargetRotation - m_fRotation) * std::min(10.0f, fFactor) * 0.1f;
    const int iLast = static_cast<int>(GetChildCount()) - 1;
    CGUIObject* pSelected = m_iSelectedIndex >= 0 ? GetChild(static_cast<Qo_UInt32>(m_iSelectedIndex)) : nullptr;
    // At an end of the flow the target goes back to that end entry, so a glide past it returns.
    // The step d was taken before, so the new target takes effect from the next tick.
    if (m_bFlowMode && (m_iSelectedIndex == 0 || m_iSelectedIndex == iLast))
        RotateToEntry(pSelected);
    m_fRotation += d;
    if (std::fabs(m_fTargetRotation - m_fRotation) < 0.1f)
        CGUIControlFrame::StopTimer(this);
    Arrange();
    if (m_bDragging || m_bSettling)
        SelectEntry(FrontChild());
    // Once the glide is slow, the ring aligns with the entry now in front. At factor 1 this
    // happens with less than 10 degrees left. It has to follow the stop above, so that
    // RotateToEntry can start the timer again if it was just stopped.
    if (m_bSettling && std::fabs(d) < 1.0f)
    {
        m_bSettling = false;
        RotateToEntry(m_iSelectedIndex >= 0 ? GetChild(static_cast<Qo_UInt32>(m_iSelectedIndex)) : nullptr);
    }
}

// --- streaming -------------------------------------------------------------------------

void CGUICarousel::WriteToStream(const bool& bWriteClassID)
{
    // The children must be streamed in their unscaled sizes; otherwise reading would take the
    // scaled size as the original. Arrange at the end brings the scaled view back.
    RestoreUnscaledSizes();
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_CAROUSEL, CAROUSEL_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUICarousel");
    pWriter->WriteInt(m_iSelectedIndex, "SelectedItemIndex");
    pWriter->WriteBool(m_bRotateByCursorKeys, "RotateByCursorKeys");
    pWriter->WriteFloat(m_fRadius, "Radius");
    pWriter->WriteFloat(m_fTilt / CAROUSEL_RADIANS_PER_DEGREE, "TiltAngle");
    pWriter->WriteInt(m_iNumberOfEntries, "NumberOfEntries");
    pWriter->WriteBool(m_bFlowMode, "FlowMode");
    pWriter->WriteFloat(m_fPerspectiveFactor, "PerspectiveFactor");
    pWriter->WriteBool(m_bVertical, "Vertical");
    pWriter->WriteCommentTag("/GUICarousel");
    WriteClassFooter(bWriteClassID);
    Arrange();
}

// The order of the reads must match the order in WriteToStream. Members are set only after the
// last read, and the tilt is limited as in SetTilt.
void CGUICarousel::ReadValues(unsigned uiVersion)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const int iSelected = pReader->ReadInt("SelectedItemIndex");
    const bool bCursorKeys = pReader->ReadBool("RotateByCursorKeys");
    const float fRadius = pReader->ReadFloat("Radius");
    const float fTilt = pReader->ReadFloat("TiltAngle");
    const int iEntries = pReader->ReadInt("NumberOfEntries");
    const bool bFlowMode = pReader->ReadBool("FlowMode");
    const float fPerspective = pReader->ReadFloat("PerspectiveFactor");
    bool bVertical = m_bVertical;
    if (uiVersion >= CAROUSEL_VERTICAL_VERSION)
        bVertical = pReader->ReadBool("Vertical");
    m_iSelectedIndex = iSelected;
    m_bRotateByCursorKeys = bCursorKeys;
    m_fRadius = fRadius;
    m_fTilt = std::min(180.0f, std::max(0.0f, fTilt)) * CAROUSEL_RADIANS_PER_DEGREE;
    m_iNumberOfEntries = iEntries;
    m_bFlowMode = bFlowMode;
    m_fPerspectiveFactor = fPerspective;
    m_bVertical = bVertical;
}

void CGUICarousel::ReadFromStream()
{
    CGUIControlFrame::StopTimer(this);
    const uint32_t uiVersion = ReadAndCheckClassVersion(CAROUSEL_CLASS_VERSION, CAROUSEL_OLDEST_VERSION);
    // The present children go with the composite's reading.
    m_SizeStorage.clear();
    // The order of children and values depends on the version: from the group version on the
    // children come first, before that the values do.
    if (uiVersion >= CAROUSEL_GROUP_VERSION)
    {
        CGUICompositeObject::ReadFromStream();
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        pReader->DeleteCommentTag("GUICarousel");
        ReadValues(uiVersion);
        pReader->DeleteCommentTag("/GUICarousel");
    }
    else
    {
        ReadValues(uiVersion);
        CGUICompositeObject::ReadFromStream();
    }
    m_fRotation = 0.0f;
    m_fTargetRotation = 0.0f;
    m_bDragging = false;
    m_bSettling = false;
    m_fDragSpeed = 0.0f;
    Arrange();
    UpdateFocusability();
    if (m_iSelectedIndex >= 0 && GetChild(static_cast<Qo_UInt32>(m_iSelectedIndex)) != nullptr)
    {
        // The selected entry is put in front at once: with target and current angle equal, no turn
        // starts. Entry 2 of 8 gives -90 degrees.
        m_fRotation = -static_cast<float>(m_iSelectedIndex) * AngleStep();
        m_fTargetRotation = m_fRotation;
        Arrange();
    }
}
