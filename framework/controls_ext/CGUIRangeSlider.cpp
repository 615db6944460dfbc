/*
 * Keeps two values on one track, each with a handle, and lets the user drag either handle or the
 * stretch between them. Data flows both ways: SetValue and SetValue2 place the handles through
 * PositionHandles, while pointer input moves the handles first and ValuesFromHandles derives the
 * values from them. m_bSettingOwnValues keeps the second path from triggering the first. Handle
 * and range rectangles are relative to the control, and DoDraw shifts them to absolute
 * coordinates. DoDraw also refreshes the range rectangle that DoButtonDown tests against, so a
 * press is judged by what was last drawn.
 */
#include "CGUIRangeSlider.h"

#include "CDataPoolConnector.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Truncate.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr unsigned RANGE_SLIDER_CLASS_VERSION = 2;
constexpr unsigned RANGE_SLIDER_OLDEST_VERSION = 1;

// Indexed in step with m_Images by both stream methods, so the order here is part of the stream
// layout.
const char* const RANGE_SLIDER_IMAGE_TAGS[3] = {"BackgroundImage", "HandleImage", "RangeImage"};

// The right and bottom edges are excluded, so of two rectangles that touch only one contains the
// shared edge, and an empty rectangle contains no point.
bool Inside(const CGUIRect& rect, float fX, float fY)
{
    return fX >= rect.x1 && fX < rect.x2 && fY >= rect.y1 && fY < rect.y2;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIRangeSlider::CGUIRangeSlider() : CGUIAbstractBar()
{
    InitSlider();
}

CGUIRangeSlider::CGUIRangeSlider(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                 const float& fWidth, const float& fHeight)
    : CGUIAbstractBar(pParent, fX, fY, fWidth, fHeight, 0)
{
    InitSlider();
}

void CGUIRangeSlider::InitSlider()
{
    m_uiOrientation = HORIZONTAL;
    m_fBackgroundMargin = 0.0f;
    m_fHandleWidth = 0.0f;
    m_fHandleHeight = 0.0f;
    m_fRangeImageWidth = 0.0f;
    m_fRangeImageHeight = 0.0f;
    m_fBackgroundWidth = 0.0f;
    m_fBackgroundHeight = 0.0f;
    m_bSettingOwnValues = false;
    CGUIRange& range = GetRange();
    range.SetPercentage(0.0f);
    NotifyValueChange();
    range.SetMinMax(0, 100);
    NotifyValueChange();
    range.SetStepSize(1);
    NotifyValueChange();
    m_iDragMode = DRAG_NONE;
    // Copied only after the limits and step are set, so both ranges start with 0 to 100 and a step
    // of 1.
    m_Range2 = range;
    // Placeholder size of one by one until TakeImageSizes gives the handles the size of their
    // image.
    m_FirstHandle = CGUIRect(0.0f, 0.0f, 1.0f, 1.0f);
    m_SecondHandle = CGUIRect(0.0f, 0.0f, 1.0f, 1.0f);
    static const Qo_String& ClassTagName = MakeClassTagName("GUIRangeSlider");
    SetClassTagName(ClassTagName);
}

// The requested images free themselves.
CGUIRangeSlider::~CGUIRangeSlider() = default;

bool CGUIRangeSlider::IsInteractive()
{
    return false;
}

// --- images and geometry ---------------------------------------------------------------

void CGUIRangeSlider::SetImages(ImageResource_t background, ImageResource_t handle, ImageResource_t range)
{
    m_Images[IMAGE_BACKGROUND].Set(background);
    m_Images[IMAGE_HANDLE].Set(handle);
    m_Images[IMAGE_RANGE].Set(range);
    TakeImageSizes();
}

// Must follow every change of the images. The handles keep their top left corners and only change
// size; ReadFromStream calls PositionHandles afterwards because the track length depends on the
// handle size.
void CGUIRangeSlider::TakeImageSizes()
{
    m_fBackgroundWidth = static_cast<float>(m_Images[IMAGE_BACKGROUND].GetWidth());
    m_fBackgroundHeight = static_cast<float>(m_Images[IMAGE_BACKGROUND].GetHeight());
    m_fHandleWidth = static_cast<float>(m_Images[IMAGE_HANDLE].GetWidth());
    m_fHandleHeight = static_cast<float>(m_Images[IMAGE_HANDLE].GetHeight());
    m_fRangeImageWidth = static_cast<float>(m_Images[IMAGE_RANGE].GetWidth());
    m_fRangeImageHeight = static_cast<float>(m_Images[IMAGE_RANGE].GetHeight());
    for (CGUIRect* pHandle : {&m_FirstHandle, &m_SecondHandle})
        *pHandle = CGUIRect(pHandle->x1, pHandle->y1, pHandle->x1 + m_fHandleWidth, pHandle->y1 + m_fHandleHeight);
    InvalidateArea();
}

void CGUIRangeSlider::SetOrientation(Qo_UInt32 uiOrientation)
{
    m_uiOrientation = uiOrientation;
    PositionHandles();
}

void CGUIRangeSlider::SetWidth(const float& fWidth)
{
    CGUIObject::SetWidth(fWidth);
    PositionHandles();
}

void CGUIRangeSlider::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    PositionHandles();
}

// Distance of a handle from the start of the track, the inverse of the calculation in
// ValuesFromHandles. For a range of 0 to 100 and a track of 180, the value 25 gives 25 * 180 / 100
// = 45. The subtraction is done in 64 bits so that extreme limits cannot overflow.
float CGUIRangeSlider::HandleOffset(int iValue, float fTrack) const
{
    const CGUIRange& range = GetRange();
    // The maximum is the divisor (so a minimum above 0 keeps the handle of
    // the maximum short of the end); without a maximum or a track the
    // handles rest at the start.
    if (range.GetMaxValue() == 0 || fTrack == 0.0f)
        return 0.0f;
    return static_cast<float>(static_cast<int64_t>(iValue) - range.GetMinValue()) * fTrack /
           static_cast<float>(range.GetMaxValue());
}

void CGUIRangeSlider::PositionHandles()
{
    // During ValuesFromHandles the handles are the source. Moving them back here would make them
    // jump from the pointer to the position of the truncated value.
    if (m_bSettingOwnValues)
        return;
    const float fW = GetWidth();
    const float fH = GetHeight();
    if (m_uiOrientation == HORIZONTAL)
    {
        // Across the track the handle is centred: a control 40 high with a handle 30 high gives 5.
        const float fY = (fH - m_fHandleHeight) / 2;
        m_FirstHandle.MoveTo(HandleOffset(GetRange().GetValue(), fW - m_fHandleWidth), fY);
        m_SecondHandle.MoveTo(HandleOffset(m_Range2.GetValue(), fW - m_fHandleWidth), fY);
    }
    else if (m_uiOrientation == VERTICAL)
    {
        const float fX = (fW - m_fHandleWidth) / 2;
        m_FirstHandle.MoveTo(fX, HandleOffset(GetRange().GetValue(), fH - m_fHandleHeight));
        m_SecondHandle.MoveTo(fX, HandleOffset(m_Range2.GetValue(), fH - m_fHandleHeight));
    }
    InvalidateArea();
}

// --- values ----------------------------------------------------------------------------

bool CGUIRangeSlider::SetValue(const CGUIValue& value)
{
    GetRange().SetValue(value.ToInt());
    NotifyValueChange();
    PositionHandles();
    return true;
}

bool CGUIRangeSlider::SetValue2(const CGUIValue& value)
{
    m_Range2.SetValue(value.ToInt());
    PositionHandles();
    return true;
}

// Reads both values off the handles, the smaller into the first range and the larger into the
// second, so handles dragged past each other still give an ordered pair. With a width of 200, a
// handle of 20 and a range of 0 to 100, the track is 180; a handle at 46 gives 25.55, truncated to
// 25. The caller has to repaint, since the SetValue call inside does not while the flag is set.
void CGUIRangeSlider::ValuesFromHandles()
{
    const CGUIRange& range = GetRange();
    const float fMin = static_cast<float>(range.GetMinValue());
    float fFirst = 0.0f;
    float fSecond = 0.0f;
    if (m_uiOrientation == HORIZONTAL || m_uiOrientation == VERTICAL)
    {
        const bool bHorizontal = m_uiOrientation == HORIZONTAL;
        const float fTrack = bHorizontal ? GetWidth() - m_fHandleWidth : GetHeight() - m_fHandleHeight;
        // Without a maximum or a track both ends are the minimum.
        const float fScale =
            range.GetMaxValue() == 0 || fTrack == 0.0f ? 0.0f : static_cast<float>(range.GetMaxValue()) / fTrack;
        fFirst = fMin + fScale * (bHorizontal ? m_FirstHandle.x1 : m_FirstHandle.y1);
        fSecond = fMin + fScale * (bHorizontal ? m_SecondHandle.x1 : m_SecondHandle.y1);
    }
    m_bSettingOwnValues = true;
    SetValue(CGUIValue(static_cast<int>(Qo_TruncateToInt(std::min(fFirst, fSecond)))));
    m_Range2.SetValue(Qo_TruncateToInt(std::max(fFirst, fSecond)));
    m_bSettingOwnValues = false;
    // SetValue has already reported the first value; the second goes out separately here, once the
    // flag is cleared and both ranges are up to date.
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(CGUIValue(m_Range2.GetValue()), this, 1, 0);
}

// --- pointer ---------------------------------------------------------------------------

float CGUIRangeSlider::ClampedPointer(float fX, float fY) const
{
    const bool bHorizontal = m_uiOrientation == HORIZONTAL;
    const float fHalf = (bHorizontal ? m_fHandleWidth : m_fHandleHeight) / 2;
    const float fLength = bHorizontal ? GetWidth() : GetHeight();
    const float fPointer = bHorizontal ? fX - GetCurrentAbsXPos() : fY - GetCurrentAbsYPos();
    return std::min(std::max(fPointer, fHalf), fLength - fHalf);
}

// Moves along the track only; the position across it stays as PositionHandles set it.
void CGUIRangeSlider::MoveHandle(CGUIRect& handle, float fPosition)
{
    if (m_uiOrientation == HORIZONTAL)
        handle.MoveTo(fPosition, handle.y1);
    else
        handle.MoveTo(handle.x1, fPosition);
}

bool CGUIRangeSlider::DoButtonDown(const float& fX, const float& fY)
{
    const float fLocalX = fX - GetCurrentAbsXPos();
    const float fLocalY = fY - GetCurrentAbsYPos();
    // The range between the handles reaches across the whole control.
    CGUIRect range = m_RangeRect;
    if (m_uiOrientation == HORIZONTAL)
        range = CGUIRect(range.x1, 0.0f, range.x2, GetHeight());
    else if (m_uiOrientation == VERTICAL)
        range = CGUIRect(0.0f, range.y1, GetWidth(), range.y2);
    // Handles are tested before the range, whose rectangle reaches to their centres and would
    // otherwise take presses on their inner halves. Where the handles overlap, the first one wins.
    if (Inside(m_FirstHandle, fLocalX, fLocalY))
        m_iDragMode = DRAG_FIRST;
    else if (Inside(m_SecondHandle, fLocalX, fLocalY))
        m_iDragMode = DRAG_SECOND;
    else if (Inside(range, fLocalX, fLocalY))
        m_iDragMode = DRAG_RANGE;
    else
        m_iDragMode = DRAG_NONE;
    // A press on the bare track is reported as not handled and leaves no drag mode, the state
    // DoClick needs to act.
    if (m_iDragMode == DRAG_NONE)
        return false;
    ValuesFromHandles();
    InvalidateArea();
    return true;
}

bool CGUIRangeSlider::DoClick(const float& fX, const float& fY)
{
    // A press that grabbed something belongs to the drag until DoDragEnd clears the mode.
    if (m_iDragMode != DRAG_NONE)
        return false;
    if (m_uiOrientation == HORIZONTAL || m_uiOrientation == VERTICAL)
    {
        const bool bHorizontal = m_uiOrientation == HORIZONTAL;
        const float fHalf = (bHorizontal ? m_fHandleWidth : m_fHandleHeight) / 2;
        const float fPointer = ClampedPointer(fX, fY);
        const auto start = [&](const CGUIRect& handle) { return bHorizontal ? handle.x1 : handle.y1; };
        const auto end = [&](const CGUIRect& handle) { return bHorizontal ? handle.x2 : handle.y2; };
        // Chosen by position, as the first handle may lie behind the second after a drag. These
        // are references, so MoveHandle changes the members. With handles at 40 to 60 and 120 to
        // 140, a click at 30 moves the low one to 20, a click at 150 moves the high one to 140,
        // and a click at 90 changes nothing.
        CGUIRect& low = start(m_FirstHandle) < start(m_SecondHandle) ? m_FirstHandle : m_SecondHandle;
        CGUIRect& high = &low == &m_FirstHandle ? m_SecondHandle : m_FirstHandle;
        // Clicks between the handles move neither.
        if (fPointer <= end(low))
            MoveHandle(low, fPointer - fHalf);
        else if (fPointer >= start(high))
            MoveHandle(high, fPointer - fHalf);
    }
    ValuesFromHandles();
    InvalidateArea();
    return true;
}

bool CGUIRangeSlider::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    if (m_iDragMode == DRAG_NONE)
        return false;
    const bool bHorizontal = m_uiOrientation == HORIZONTAL;
    const float fHalf = (bHorizontal ? m_fHandleWidth : m_fHandleHeight) / 2;
    if (m_iDragMode == DRAG_FIRST)
    {
        // A single handle follows the pointer itself, not the deltas, so it centres on the pointer
        // and cannot drift.
        MoveHandle(m_FirstHandle, ClampedPointer(fX, fY) - fHalf);
    }
    else if (m_iDragMode == DRAG_SECOND)
    {
        MoveHandle(m_SecondHandle, ClampedPointer(fX, fY) - fHalf);
    }
    else
    {
        // The range moves only as a whole inside the control.
        CGUIRect first = m_FirstHandle;
        // Copies are moved first and taken over only if both still fit, which keeps the distance
        // between the handles. A step that would push one out is dropped whole, not shortened:
        // with the lower handle at 5, a delta of -4 is applied, while -5 would reach 0 and is
        // refused.
        CGUIRect second = m_SecondHandle;
        const float fLength = bHorizontal ? GetWidth() : GetHeight();
        first.Move(bHorizontal ? fDx : 0.0f, bHorizontal ? 0.0f : fDy);
        second.Move(bHorizontal ? fDx : 0.0f, bHorizontal ? 0.0f : fDy);
        const auto inside = [&](const CGUIRect& handle) {
            return bHorizontal ? handle.x1 > 0.0f && handle.x2 < fLength : handle.y1 > 0.0f && handle.y2 < fLength;
        };
        if (inside(first) && inside(second))
        {
            m_FirstHandle = first;
            m_SecondHandle = second;
        }
    }
    ValuesFromHandles();
    InvalidateArea();
    return true;
}

bool CGUIRangeSlider::DoDragEnd(const float& fX, const float& fY)
{
    // Zero deltas leave a dragged range where it is, while a single handle still takes the final
    // pointer position. The mode is cleared only afterwards, because DoDrag needs it.
    const bool bHandled = DoDrag(0.0f, 0.0f, fX, fY);
    m_iDragMode = DRAG_NONE;
    return bHandled;
}

// --- drawing ---------------------------------------------------------------------------

void CGUIRangeSlider::UpdateRangeRect()
{
    const float fW = GetWidth();
    const float fH = GetHeight();
    if (m_uiOrientation == HORIZONTAL)
    {
        const CGUIRect& left = m_FirstHandle.x1 <= m_SecondHandle.x1 ? m_FirstHandle : m_SecondHandle;
        const CGUIRect& right = &left == &m_FirstHandle ? m_SecondHandle : m_FirstHandle;
        const float fY = (fH - m_fRangeImageHeight) / 2;
        m_RangeRect = CGUIRect(left.x1 + m_fHandleWidth / 2, fY, right.x2 - m_fHandleWidth / 2, fY + m_fRangeImageHeight);
    }
    else if (m_uiOrientation == VERTICAL)
    {
        const CGUIRect& top = m_FirstHandle.y1 <= m_SecondHandle.y1 ? m_FirstHandle : m_SecondHandle;
        const CGUIRect& bottom = &top == &m_FirstHandle ? m_SecondHandle : m_FirstHandle;
        const float fX = (fW - m_fRangeImageWidth) / 2;
        m_RangeRect =
            CGUIRect(fX, top.y1 + m_fHandleHeight / 2, fX + m_fRangeImageWidth, bottom.y2 - m_fHandleHeight / 2);
    }
}

bool CGUIRangeSlider::DoDraw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    const float fW = GetWidth();
    const float fH = GetHeight();
    CGUIRect background;
    // The background is stretched along the track between the margins and keeps the image's size
    // across it. A width of 200 with a margin of 5 gives 5 to 195.
    if (m_uiOrientation == HORIZONTAL)
        background = CGUIRect(m_fBackgroundMargin, (fH - m_fBackgroundHeight) / 2, fW - m_fBackgroundMargin,
                              (fH - m_fBackgroundHeight) / 2 + m_fBackgroundHeight);
    else
        background = CGUIRect((fW - m_fBackgroundWidth) / 2, m_fBackgroundMargin,
                              (fW - m_fBackgroundWidth) / 2 + m_fBackgroundWidth, fH - m_fBackgroundMargin);
    background.Move(fX, fY);
    pGfx->BlitImgExt(m_Images[IMAGE_BACKGROUND].Get(), background, true, 255);
    // Has to come before the range image is drawn, as the handles may have moved since the last
    // paint. The handles are drawn last so that they cover the ends of the range.
    UpdateRangeRect();
    CGUIRect range = m_RangeRect;
    range.Move(fX, fY);
    pGfx->BlitImgExt(m_Images[IMAGE_RANGE].Get(), range, true, 255);
    pGfx->BlitImgExt(m_Images[IMAGE_HANDLE].Get(), fX + m_FirstHandle.x1, fY + m_FirstHandle.y1);
    pGfx->BlitImgExt(m_Images[IMAGE_HANDLE].Get(), fX + m_SecondHandle.x1, fY + m_SecondHandle.y1);
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIRangeSlider::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_RANGESLIDER, RANGE_SLIDER_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIRangeSlider");
    for (unsigned i = 0; i < SLIDER_IMAGE_COUNT; ++i)
        pWriter->WriteImageID(m_Images[i].Get(), RANGE_SLIDER_IMAGE_TAGS[i]);
    pWriter->WriteUInt(m_uiOrientation, "Orientation");
    pWriter->WriteFloat(m_fBackgroundMargin, "BackgroundMargin");
    // Only the value of the second range is stored; its limits are taken from the first range on
    // reading.
    pWriter->WriteInt(m_Range2.GetValue(), "Value2");
    pWriter->WriteCommentTag("/GUIRangeSlider");
    WriteClassFooter(bWriteClassID);
}

void CGUIRangeSlider::ReadFromStream()
{
    for (CGUIRequestedImage& image : m_Images)
        image.Release();
    const uint32_t uiVersion = ReadAndCheckClassVersion(RANGE_SLIDER_CLASS_VERSION, RANGE_SLIDER_OLDEST_VERSION);
    CGUIAbstractBar::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIRangeSlider");
    ImageResource_t ids[SLIDER_IMAGE_COUNT] = {};
    for (unsigned i = 0; i < SLIDER_IMAGE_COUNT; ++i)
        ids[i] = pReader->ReadImageID(RANGE_SLIDER_IMAGE_TAGS[i]);
    // Read before the margins because the older layout needs it to choose between them.
    const Qo_UInt32 uiOrientation = pReader->ReadUInt("Orientation");
    float fMargin = m_fBackgroundMargin;
    if (uiVersion >= 2)
    {
        fMargin = pReader->ReadFloat("BackgroundMargin");
    }
    else
    {
        // Of the first layout's two margins a horizontal slider keeps
        // MarginY and a vertical one MarginX.
        const float fMarginX = pReader->ReadFloat("MarginX");
        // Both margins have to be read, whichever is kept, to get past them in the stream. With
        // MarginX 4 and MarginY 6, a horizontal slider gets 6 and a vertical one 4.
        const float fMarginY = pReader->ReadFloat("MarginY");
        if (uiOrientation == HORIZONTAL)
            fMargin = fMarginY;
        else if (uiOrientation == VERTICAL)
            fMargin = fMarginX;
    }
    const int iValue2 = pReader->ReadInt("Value2");
    pReader->DeleteCommentTag("/GUIRangeSlider");
    m_uiOrientation = uiOrientation;
    m_fBackgroundMargin = fMargin;
    // Copied after the base class has read its part, so that the stored second value is applied to
    // the limits of the first range.
    m_Range2 = GetRange();
    m_Range2.SetValue(iValue2);
    for (unsigned i = 0; i < SLIDER_IMAGE_COUNT; ++i)
        m_Images[i].Set(ids[i]);
    // The sizes come first: PositionHandles subtracts the handle size from the control to get the
    // track.
    TakeImageSizes();
    PositionHandles();
}
