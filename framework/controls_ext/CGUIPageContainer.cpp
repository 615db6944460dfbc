/*
 * Lays its children out as pages of the container's own size in a row and slides the row by a
 * common offset, which is 0 for the first page and falls by one page size for each further one.
 * AimAtPage and UpdateDragPosition choose an index and a target offset, StartAnimation starts the
 * timer, DoAnimate eases the pages from m_fCurrentOffset to m_fTargetOffset, and StopAnimation
 * settles them and reports the index. LayoutPages has to run after a change of size, orientation,
 * indicators or children, since it also renews the indicator rectangles that DoClick tests.
 */
#include "CGUIPageContainer.h"

#include "CDataPoolConnector.h"
#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUIEasing.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Truncate.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace
{
constexpr unsigned PAGES_CLASS_VERSION = 2;
// Version 1 still carried the auto-resize flag; navigation by the
// indicators came with version 2.
constexpr unsigned PAGES_NAVIGATION_VERSION = 2;
constexpr unsigned PAGES_ANIMATION_INTERVAL = 20;

unsigned PagesNow()
{
    return CGUIComponentRegistry::GetInstance()->GetTimer()->GetTime();
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIPageContainer::CGUIPageContainer(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    // An indicator click or a swipe works at once; 60 is how far a page has to be dragged before
    // the next one is chosen.
    InitPageContainer(60.0f);
}

CGUIPageContainer::CGUIPageContainer() : CGUICompositeObject()
{
    // The swipe distance starts at 0 here and is supplied by ReadFromStream.
    InitPageContainer(0.0f);
}

void CGUIPageContainer::InitPageContainer(float fSwipeDistance)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIPageContainer");
    SetClassTagName(ClassTagName);
    m_uiOrientation = VERTICAL;
    m_bDragActive = true;
    // At 0 no movement is too short, so DoDrag accepts the first one.
    m_fDragDistance = 0.0f;
    m_fSwipeDistance = fSwipeDistance;
    m_fOvershoot = 100.0f;
    m_iIndicatorAlignment = ALIGN_BOTTOM;
    m_fIndicatorWidth = 0.0f;
    m_fIndicatorHeight = 0.0f;
    m_bIndicatorNavigation = true;
    m_uiStartTime = 0;
    m_fDragStartX = 0.0f;
    m_fDragStartY = 0.0f;
    // Replaced by the normal or the bounce easing once a page is scrolled to or dragged.
    m_EasingInUse = {CGUIEasing::EASE_NONE, 0.0f};
    m_NormalEasing = {CGUIEasing::EASE_OUT_EXPO, 1500.0f};
    m_BounceEasing = {CGUIEasing::EASE_OUT_EXPO, 1500.0f};
    m_pCurrentPage = nullptr;
    m_uiCurrentIndex = 0;
    m_fContentLength = 0.0f;
    m_fCurrentOffset = 0.0f;
    m_fTargetOffset = 0.0f;
}

CGUIPageContainer::~CGUIPageContainer()
{
    // The timer was started with this object's pointer and must not fire after its end.
    CGUIControlFrame::StopTimer(this);
}

// --- settings --------------------------------------------------------------------------

void CGUIPageContainer::SetOrientation(unsigned uiOrientation)
{
    m_uiOrientation = uiOrientation;
    LayoutPages();
}

void CGUIPageContainer::SetBackgroundImage(ImageResource_t id, const CGUINinePatch& borders)
{
    m_Background.Set(id);
    m_NinePatch = borders;
    InvalidateArea();
}

void CGUIPageContainer::SetIndicatorImages(ImageResource_t inactive, ImageResource_t active)
{
    m_InactiveIndicator.Set(inactive);
    m_ActiveIndicator.Set(active);
    // The indicators take their size from the active image where none is set, so a new image can
    // move them.
    LayoutPages();
    InvalidateArea();
}

void CGUIPageContainer::SetIndicatorSize(float fWidth, float fHeight)
{
    m_fIndicatorWidth = fWidth;
    m_fIndicatorHeight = fHeight;
    LayoutPages();
    InvalidateArea();
}

void CGUIPageContainer::SetIndicatorAlignment(int iAlignment)
{
    m_iIndicatorAlignment = iAlignment;
    LayoutPages();
    InvalidateArea();
}

void CGUIPageContainer::SetWidth(const float& fWidth)
{
    // The pages have the container's width, so they and their positions have to follow it.
    CGUIObject::SetWidth(fWidth);
    LayoutPages();
}

void CGUIPageContainer::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    LayoutPages();
}

// --- pages -----------------------------------------------------------------------------

bool CGUIPageContainer::AddObject(CGUIObject* pObject)
{
    // The layout below runs whether or not the object was accepted; it depends on the child list
    // alone.
    const bool bAdded = CGUICompositeObject::AddObject(pObject);
    m_IndicatorRects.resize(GetChildCount());
    LayoutPages();
    return bAdded;
}

bool CGUIPageContainer::RemoveObject(CGUIObject* pObject)
{
    const bool bRemoved = CGUICompositeObject::RemoveObject(pObject);
    // The index stays; a page that left is no longer the one it shows.
    if (bRemoved && pObject == m_pCurrentPage)
        m_pCurrentPage = nullptr;
    // LayoutPages is skipped for an empty container, so the rectangles are trimmed here. Otherwise
    // it looks the current page up again by index: with page 1 of three removed, the page that
    // moves up to index 1 becomes current. An index past the end leaves the pointer null.
    m_IndicatorRects.resize(GetChildCount());
    if (GetChildCount() != 0)
        LayoutPages();
    return bRemoved;
}

// The extent along the sliding axis. An orientation that is neither of the two gives 0, so the
// pages have no distance to slide.
float CGUIPageContainer::PageSize() const
{
    if (m_uiOrientation == HORIZONTAL)
        return GetWidth();
    if (m_uiOrientation == VERTICAL)
        return GetHeight();
    return 0.0f;
}

// Page numbers follow the Z-order list from its first node. The walk is linear, and an index past
// the end gives null.
CGUIObject* CGUIPageContainer::PageAt(unsigned uiIndex) const
{
    auto* pNode = GetZOrderList().GetFirstNode();
    for (unsigned i = 0; pNode != nullptr && i < uiIndex; ++i)
        pNode = pNode->m_pNext;
    return pNode != nullptr ? pNode->m_Element : nullptr;
}

// Gives the first indicator's place relative to the container, the size of one, and the step to
// the next. LayoutPages and DoPostDraw both use it, so that the places clicked match the places
// drawn.
CGUIPageContainer::sIndicatorGeometry CGUIPageContainer::IndicatorGeometry() const
{
    // A size of 0 or less means the size of the active image; width and height are decided
    // separately.
    const float w = m_fIndicatorWidth > 0.0f ? m_fIndicatorWidth : static_cast<float>(m_ActiveIndicator.GetWidth());
    const float h =
        m_fIndicatorHeight > 0.0f ? m_fIndicatorHeight : static_cast<float>(m_ActiveIndicator.GetHeight());
    const float n = static_cast<float>(GetChildCount());
    const float W = GetWidth();
    const float H = GetHeight();
    switch (m_iIndicatorAlignment)
    {
    // The row is centred: three indicators of width 20 in a container of 400 start at (400 - 60) *
    // 0.5 = 170 and follow at 190 and 210.
    case ALIGN_TOP:
        return {(W - n * w) * 0.5f, 0.0f, w, h, w, 0.0f};
    case ALIGN_BOTTOM:
        return {(W - n * w) * 0.5f, H - h, w, h, w, 0.0f};
    // Along the sides the indicators are stacked downwards, so the step is the height and the
    // column is centred vertically.
    case ALIGN_LEFT:
        return {0.0f, (H - n * h) * 0.5f, w, h, 0.0f, h};
    case ALIGN_RIGHT:
        return {W - w, (H - n * h) * 0.5f, w, h, 0.0f, h};
    // An unknown alignment puts all indicators on top of each other in the top-left corner.
    default:
        return {0.0f, 0.0f, w, h, 0.0f, 0.0f};
    }
}

// Places the pages as for offset 0: three pages of width 400 go to x 0, 400 and 800 and make a
// content length of 1200. To show another page the caller has to apply an offset afterwards, as
// ReadFromStream does. With an unknown orientation the pages all lie at the corner and the length
// stays 0.
void CGUIPageContainer::LayoutPages()
{
    const float W = GetWidth();
    const float H = GetHeight();
    m_fContentLength = 0.0f;
    float fX = 0.0f;
    float fY = 0.0f;
    for (auto* pNode = GetZOrderList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIObject* pPage = pNode->m_Element;
        pPage->SetWidth(W);
        pPage->SetHeight(H);
        pPage->SetXPos(fX);
        pPage->SetYPos(fY);
        if (m_uiOrientation == HORIZONTAL)
        {
            fX += W;
            m_fContentLength = fX;
        }
        else if (m_uiOrientation == VERTICAL)
        {
            fY += H;
            m_fContentLength = fY;
        }
    }
    // The pointer is fetched again because the child at this index may have changed.
    if (m_uiCurrentIndex < GetChildCount())
        m_pCurrentPage = PageAt(m_uiCurrentIndex);

    const sIndicatorGeometry geometry = IndicatorGeometry();
    // These rectangles are absolute, as DoClick compares them with the pointer position directly.
    float fIndicatorX = GetAbsXPos() + geometry.fX;
    float fIndicatorY = GetAbsYPos() + geometry.fY;
    m_IndicatorRects.resize(GetChildCount());
    for (CGUIRect& rect : m_IndicatorRects)
    {
        rect = CGUIRect(fIndicatorX, fIndicatorY, fIndicatorX + geometry.fWidth, fIndicatorY + geometry.fHeight);
        fIndicatorX += geometry.fStepX;
        fIndicatorY += geometry.fStepY;
    }
}

// Moves the whole row without touching m_fCurrentOffset or the index. With pages of width 400, an
// offset of -400 puts them at -400, 0 and 400, so the second one fills the container.
void CGUIPageContainer::SetPagesOffset(float fOffset)
{
    float fX = m_uiOrientation == HORIZONTAL ? fOffset : 0.0f;
    float fY = m_uiOrientation == VERTICAL ? fOffset : 0.0f;
    for (auto* pNode = GetZOrderList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        pNode->m_Element->SetXPos(fX);
        pNode->m_Element->SetYPos(fY);
        if (m_uiOrientation == HORIZONTAL)
            fX += GetWidth();
        else if (m_uiOrientation == VERTICAL)
            fY += GetHeight();
    }
    InvalidateChildren();
}

// --- moving between pages --------------------------------------------------------------

void CGUIPageContainer::AimAtPage(unsigned uiIndex)
{
    // The callers have checked the index against the number of children.
    m_uiCurrentIndex = uiIndex;
    m_pCurrentPage = PageAt(uiIndex);
    // Later pages lie at negative offsets: index 2 with a page size of 400 aims at -800.
    m_fTargetOffset = MovesPages() ? -static_cast<float>(uiIndex) * PageSize() : 0.0f;
}

void CGUIPageContainer::SetCurrentPage(const unsigned& uiIndex)
{
    if (uiIndex >= GetChildCount())
        return;
    AimAtPage(uiIndex);
    // Start and target are equal, so there is nothing to travel. The animation is started all the
    // same, because its steps place the pages and its end reports the index.
    m_fCurrentOffset = m_fTargetOffset;
    StartAnimation();
}

void CGUIPageContainer::ScrollToPage(const unsigned& uiIndex)
{
    if (uiIndex >= GetChildCount())
        return;
    AimAtPage(uiIndex);
    // m_fCurrentOffset is left alone; it is where the movement starts.
    m_EasingInUse = m_NormalEasing;
    StartAnimation();
}

unsigned CGUIPageContainer::GetCurrentIndex() const
{
    return m_uiCurrentIndex;
}

void CGUIPageContainer::StartAnimation()
{
    // The clock restarts even while the timer is running, so a new target gets its full duration
    // without a second timer.
    m_uiStartTime = PagesNow();
    if (!IsAnimating())
        CGUIControlFrame::StartTimer(this, PAGES_ANIMATION_INTERVAL);
}

// Jumps to the target and reports the index once; without a running animation it does nothing, so
// observers are not told again.
void CGUIPageContainer::StopAnimation()
{
    if (!IsAnimating())
        return;
    // The last eased step need not hit the target exactly, so the exact offset is applied here.
    m_fCurrentOffset = m_fTargetOffset;
    SetPagesOffset(m_fCurrentOffset);
    // Stopped before the observers are told: if one of them reacts by scrolling to another page,
    // the timer started for that must not be stopped here.
    CGUIControlFrame::StopTimer(this);
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(CGUIValue(m_uiCurrentIndex), this, 0, 0);
    InvalidateArea();
}

void CGUIPageContainer::DoAnimate(const float&)
{
    // The unsigned difference stays right if the counter wraps past its maximum between the two
    // readings.
    const unsigned uiElapsed = PagesNow() - m_uiStartTime;
    CGUIEasing easing;
    // Start and distance have to stay fixed while easing, so the result goes to the pages and not
    // into m_fCurrentOffset. From page 0 to page 1 at size 400 the start is 0 and the distance
    // -400.
    SetPagesOffset(easing.Ease(m_EasingInUse.uiType, static_cast<float>(uiElapsed), m_fCurrentOffset,
                               m_fTargetOffset - m_fCurrentOffset, m_EasingInUse.fDuration));
    // Compared as signed numbers: a negative duration read from a stream
    // ends the animation at once instead of never.
    if (static_cast<int64_t>(uiElapsed) > Qo_TruncateToInt(m_EasingInUse.fDuration))
        StopAnimation();
}

// Reports success even when the value is ignored during a drag. A negative number becomes a huge
// unsigned index, which ScrollToPage turns down by its range check.
bool CGUIPageContainer::SetValue(const CGUIValue& value)
{
    // The finger decides while it drags the pages.
    if (!IsDragged())
        ScrollToPage(static_cast<unsigned>(value.ToInt()));
    return true;
}

// --- pointer ---------------------------------------------------------------------------

bool CGUIPageContainer::DoButtonDown(const float& fX, const float& fY)
{
    // A press first ends a running movement at its target, even with dragging switched off, so
    // that a drag starts from a settled offset.
    StopAnimation();
    if (!m_bDragActive)
        return false;
    // DoDrag measures the total distance from this point.
    m_fDragStartX = fX;
    m_fDragStartY = fY;
    return true;
}

bool CGUIPageContainer::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    if (!m_bDragActive || !MovesPages())
        return false;
    const bool bHorizontal = m_uiOrientation == HORIZONTAL;
    // d is the whole way since the press and gives direction and threshold; m is the latest step
    // and moves the pages.
    const float d = bHorizontal ? fX - m_fDragStartX : fY - m_fDragStartY;
    const float m = bHorizontal ? fDx : fDy;
    // Short movements are left to the parent.
    if (std::fabs(d) < m_fDragDistance)
        return false;
    // Steps below the threshold were not added to the offset, so the pages trail the pointer by
    // that distance instead of jumping to it.
    m_uiStartTime = PagesNow();
    UpdateDragPosition(m, d);
    return true;
}

// Moves the pages with the pointer and already decides where they will settle when it lets go: at
// one of the two ends with the bounce easing, or at the page chosen by the swipe distance with the
// normal one. DoDragEnd merely starts the movement to the target set here.
void CGUIPageContainer::UpdateDragPosition(float m, float d)
{
    // The numbers below use a page size P of 400, a swipe distance S of 60, an overshoot O of 100
    // and three pages, which make a content length L of 1200.
    const float P = PageSize();
    const float S = m_fSwipeDistance;
    const float O = m_fOvershoot;
    const float L = m_fContentLength;
    const unsigned n = GetChildCount();
    // Without pages there is no last page to name.
    const unsigned uiLast = n != 0 ? n - 1 : 0;
    // Towards later pages a boundary is crossed at S from the rest
    // position, towards earlier ones beyond S.
    const float b = d < 0.0f ? S - P : -S;
    // Leaving page 0 with d negative, b is -340: at offset -60 the quotient is -400 / 400 = -1 and
    // page 1 is chosen, at -59 it truncates to 0. Going back from page 1 at -400, b is -60: after
    // 60 the quotient is still -1, and after 61 it is -399 / 400, which truncates to 0.
    m_fCurrentOffset += m;
    // The far end: the last page rests at 400 - 1200 = -800 and may be pulled to 400 - 1300 =
    // -900. There the offset is held and the target is the rest position.
    if (m_fCurrentOffset < P - (O + L))
    {
        m_fCurrentOffset = P - (O + L);
        m_fTargetOffset = P - L;
        m_uiCurrentIndex = uiLast;
        m_EasingInUse = m_BounceEasing;
    }
    else if (m_fCurrentOffset > O)
    {
        // The near end: the first page may be pulled O past its rest position at 0 and returns
        // there.
        m_fCurrentOffset = O;
        m_fTargetOffset = 0.0f;
        m_uiCurrentIndex = 0;
        m_EasingInUse = m_BounceEasing;
    }
    else
    {
        // Pages of size 0 make the quotient infinite or NaN; the shared
        // truncation gives a defined page for it.
        int64_t k = Qo_TruncateToInt((m_fCurrentOffset + b) / P);
        // Within the overshoot of the last page the quotient can pass the end: at -870 it is -1210
        // / 400, truncated to -3, and is brought back to -2.
        if ((k < 0 ? -k : k) >= static_cast<int64_t>(n))
            k = 1 - static_cast<int64_t>(n);
        // Offsets right of the first page still mean page 0. This also catches the empty
        // container, for which the line above gives 1.
        if (k > 0)
            k = 0;
        // k is 0 or negative here, so -1 aims at -400 and stands for index 1.
        m_fTargetOffset = static_cast<float>(k) * P;
        m_uiCurrentIndex = static_cast<unsigned>(-k);
        m_EasingInUse = m_NormalEasing;
    }
    // Fails only for an empty container, where there is no page to point to.
    if (m_uiCurrentIndex < n)
        m_pCurrentPage = PageAt(m_uiCurrentIndex);
    SetPagesOffset(m_fCurrentOffset);
}

bool CGUIPageContainer::DoDragEnd(const float&, const float&)
{
    if (!m_bDragActive)
        return false;
    // Even if no step was long enough to move the pages, the animation runs in place and ends by
    // reporting the index.
    StartAnimation();
    return true;
}

bool CGUIPageContainer::DoClick(const float& fX, const float& fY)
{
    if (!m_bIndicatorNavigation)
        return false;
    for (unsigned i = 0; i < m_IndicatorRects.size(); ++i)
    {
        // Left and top edge belong to the rectangle, right and bottom edge do not: with neighbours
        // from 170 to 190 and from 190 to 210, a click at 190 hits the second alone.
        const CGUIRect& rect = m_IndicatorRects[i];
        if (rect.valid && fX >= rect.x1 && fX < rect.x2 && fY >= rect.y1 && fY < rect.y2)
        {
            ScrollToPage(i);
            return true;
        }
    }
    // A click beside the indicators is reported as not handled.
    return false;
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIPageContainer::DoDraw()
{
    if (m_Background.Get() != 0)
    {
        const float fX = GetCurrentAbsXPos();
        const float fY = GetCurrentAbsYPos();
        // The object's alpha is the back end's current alpha while it paints.
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgNinePatch(
            m_Background.Get(), CGUIRect(fX, fY, fX + GetCurrentWidth(), fY + GetCurrentHeight()), m_NinePatch, 255);
    }
    // Calls the CGUIObject version directly and so bypasses that of CGUICompositeObject.
    return CGUIObject::DoDraw();
}

bool CGUIPageContainer::DoPostDraw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    // Worked out afresh from the current position instead of using m_IndicatorRects, which hold
    // the places of the last layout.
    const sIndicatorGeometry geometry = IndicatorGeometry();
    float fX = GetCurrentAbsXPos() + geometry.fX;
    float fY = GetCurrentAbsYPos() + geometry.fY;
    for (auto* pNode = GetZOrderList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        // With a null current page no child matches and all indicators are drawn inactive. Both
        // images are stretched to the same size.
        const ImageResource_t id =
            pNode->m_Element == m_pCurrentPage ? m_ActiveIndicator.Get() : m_InactiveIndicator.Get();
        pGfx->BlitImgExt(id, fX, fY, geometry.fWidth, geometry.fHeight, true, 255);
        fX += geometry.fStepX;
        fY += geometry.fStepY;
    }
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIPageContainer::WriteEasing(const char* tag, const sEasing& easing) const
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag(tag);
    pWriter->WriteInt(static_cast<int32_t>(easing.uiType), "EasingType");
    // The duration is streamed as a whole number, so a fraction is lost: 1500.5 comes back as
    // 1500.
    pWriter->WriteInt(Qo_TruncateToInt(easing.fDuration), "EasingDuration");
    pWriter->WriteCommentTag((std::string("/") + tag).c_str());
}

// Changes the given easing field by field, so ReadFromStream hands in copies and not its members.
void CGUIPageContainer::ReadEasing(const char* tag, sEasing& easing)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag(tag);
    easing.uiType = static_cast<unsigned>(pReader->ReadInt("EasingType"));
    easing.fDuration = static_cast<float>(pReader->ReadInt("EasingDuration"));
    pReader->DeleteCommentTag((std::string("/") + tag).c_str());
}

void CGUIPageContainer::WriteToStream(const bool& bWriteClassID)
{
    // The fields below are written in the order in which ReadFromStream takes them; the two have
    // to be changed together, with a new version.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_PAGECONTAINER, PAGES_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIPageContainer");
    pWriter->WriteUInt(m_uiOrientation, "Orientation");
    pWriter->WriteBool(m_bDragActive, "DragActive");
    pWriter->WriteFloat(m_fDragDistance, "DragDistance");
    pWriter->WriteFloat(m_fSwipeDistance, "SwipeDistance");
    pWriter->WriteFloat(m_fOvershoot, "Overshoot");
    pWriter->WriteUInt(m_uiCurrentIndex, "CurrentIndex");
    pWriter->WriteImageID(m_Background.Get(), "BackgroundImageID");
    m_NinePatch.WriteToStream();
    pWriter->WriteCommentTag("Indicators");
    pWriter->WriteInt(m_iIndicatorAlignment, "Alignment");
    pWriter->WriteImageID(m_ActiveIndicator.Get(), "IndicatorActive");
    pWriter->WriteImageID(m_InactiveIndicator.Get(), "IndicatorInactive");
    pWriter->WriteFloat(m_fIndicatorWidth, "IndicatorWidth");
    pWriter->WriteFloat(m_fIndicatorHeight, "IndicatorHeight");
    pWriter->WriteBool(m_bIndicatorNavigation, "IndicatorNavigation");
    pWriter->WriteCommentTag("/Indicators");
    WriteEasing("NormalEasing", m_NormalEasing);
    WriteEasing("BounceEasing", m_BounceEasing);
    pWriter->WriteCommentTag("/GUIPageContainer");
    WriteClassFooter(bWriteClassID);
}

void CGUIPageContainer::ReadFromStream()
{
    // Stops the timer directly and not through StopAnimation, which would move pages that are
    // about to be replaced and report an index.
    CGUIControlFrame::StopTimer(this);
    m_Background.Release();
    m_ActiveIndicator.Release();
    m_InactiveIndicator.Release();
    const uint32_t uiVersion = ReadAndCheckClassVersion(PAGES_CLASS_VERSION, 0);
    // The present pages go with the composite's reading.
    m_pCurrentPage = nullptr;
    CGUICompositeObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIPageContainer");
    const unsigned uiOrientation = pReader->ReadUInt("Orientation");
    const bool bDragActive = pReader->ReadBool("DragActive");
    const float fDragDistance = pReader->ReadFloat("DragDistance");
    const float fSwipeDistance = pReader->ReadFloat("SwipeDistance");
    const float fOvershoot = pReader->ReadFloat("Overshoot");
    // The flag is read and dropped, so that the next read finds the index.
    if (uiVersion < PAGES_NAVIGATION_VERSION)
        pReader->ReadBool("AutoResize");
    const unsigned uiCurrentIndex = pReader->ReadUInt("CurrentIndex");
    const ImageResource_t background = pReader->ReadImageID("BackgroundImageID");
    CGUINinePatch ninePatch = m_NinePatch;
    ninePatch.ReadFromStream();
    pReader->DeleteCommentTag("Indicators");
    const int iAlignment = pReader->ReadInt("Alignment");
    const ImageResource_t active = pReader->ReadImageID("IndicatorActive");
    const ImageResource_t inactive = pReader->ReadImageID("IndicatorInactive");
    const float fIndicatorWidth = pReader->ReadFloat("IndicatorWidth");
    const float fIndicatorHeight = pReader->ReadFloat("IndicatorHeight");
    // A version-1 block says nothing about it and gets navigation switched on.
    bool bNavigation = true;
    if (uiVersion >= PAGES_NAVIGATION_VERSION)
        bNavigation = pReader->ReadBool("IndicatorNavigation");
    pReader->DeleteCommentTag("/Indicators");
    sEasing normal = m_NormalEasing;
    sEasing bounce = m_BounceEasing;
    ReadEasing("NormalEasing", normal);
    ReadEasing("BounceEasing", bounce);
    pReader->DeleteCommentTag("/GUIPageContainer");

    // The settings are taken over only after the closing tag has been read, so a failing read does
    // not leave them half changed.
    m_uiOrientation = uiOrientation;
    m_bDragActive = bDragActive;
    m_fDragDistance = fDragDistance;
    m_fSwipeDistance = fSwipeDistance;
    m_fOvershoot = fOvershoot;
    m_uiCurrentIndex = uiCurrentIndex;
    m_NinePatch = ninePatch;
    m_iIndicatorAlignment = iAlignment;
    m_fIndicatorWidth = fIndicatorWidth;
    m_fIndicatorHeight = fIndicatorHeight;
    m_bIndicatorNavigation = bNavigation;
    m_NormalEasing = normal;
    m_BounceEasing = bounce;
    m_Background.Set(background);
    m_ActiveIndicator.Set(active);
    m_InactiveIndicator.Set(inactive);
    // Needs the orientation, the index and the indicator settings from above. It also sets
    // m_pCurrentPage again, if the index names an existing page.
    LayoutPages();
    // The layout has put the pages at offset 0, so the stored page still has to be brought into
    // view: index 1 at size 400 gives -400.
    m_fCurrentOffset = MovesPages() ? -static_cast<float>(m_uiCurrentIndex) * PageSize() : 0.0f;
    // With the target equal to the current offset no movement is left pending.
    m_fTargetOffset = m_fCurrentOffset;
    SetPagesOffset(m_fCurrentOffset);
    InvalidateArea();
}
