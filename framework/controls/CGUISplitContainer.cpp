/*
 * Keeps two child panes and the bar between them in step with one number, the position of the
 * bar's middle. Setters, resizing, dragging and streaming change that position, the bar size or
 * the orientation and then call UpdateLayout, which derives both pane rectangles and
 * m_SplitterRect. Hit testing and painting read only that stored rectangle, so a change that skips
 * UpdateLayout would leave the bar where it was. The pointer handlers share two flags: m_bActive
 * for a highlighted or dragged bar, and m_bPointerHeld for a button that went down anywhere in the
 * container.
 */
#include "CGUISplitContainer.h"

#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "ColorOrProperty_t.h"
#include "ControlClassID.h"

#include <cmath>

namespace
{
// Version 2 is the first whose stream carries SplitterEnlarge. A further streamed value needs a
// higher number here and a version check in ReadFromStream, or older streams would be read out of
// step.
constexpr unsigned SPLIT_CONTAINER_CLASS_VERSION = 2;
constexpr float DEFAULT_SPLITTER_SIZE = 5.0f;
constexpr Qo_UInt32 SPLIT_OPAQUE_BLACK = 0xFF000000u;
// Smaller sizes are refused, so that the bar and a little of both panes
// always fit.
constexpr float MINIMUM_EXTENT = 20.0f;
constexpr Qo_UByte SPLIT_OPAQUE = 255;
} // namespace

CGUISplitContainer::CGUISplitContainer(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                       const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    // Only the position is stored here. m_SplitterRect stays at its default until the first
    // UpdateLayout, for instance when a pane is added.
    Init(fHeight / 2.0f);
}

CGUISplitContainer::CGUISplitContainer() : CGUICompositeObject()
{
    Init(0.0f);
}

CGUISplitContainer::~CGUISplitContainer() = default;

void CGUISplitContainer::Init(float fSplitterPosition)
{
    // The static reference makes the tag name once, and later containers reuse it.
    static const Qo_String& ClassTagName = MakeClassTagName("GUISplitContainer");
    SetClassTagName(ClassTagName);
    m_iOrientation = HORIZONTAL;
    m_fSplitterPosition = fSplitterPosition;
    m_fSplitterSize = DEFAULT_SPLITTER_SIZE;
    m_uiSplitterEnlarge = 0;
    m_pFirstPane = nullptr;
    m_pSecondPane = nullptr;
    m_bActive = false;
    m_bPointerHeld = false;
    SetColorEntry(SPLITTER_COLOR, false, SPLIT_OPAQUE_BLACK, 0);
    SetColorEntry(SPLITTER_COLOR_HIGHLIGHTED, false, SPLIT_OPAQUE_BLACK, 0);
}

// --- settings ----------------------------------------------------------------------------

void CGUISplitContainer::SetOrientation(const Qo_Int32& iOrientation)
{
    // The position is kept as a plain distance when the orientation changes: a bar 80 below the
    // top edge ends up 80 from the left edge.
    if (iOrientation == m_iOrientation)
        return;
    m_iOrientation = iOrientation;
    UpdateLayout();
}

// Limits a position so that the whole bar lies inside. With a bar of 5 in a height of 100 the
// result lies between 2.5 and 97.5. It reads the current orientation, bar size and container size,
// so these must be up to date before the call.
float CGUISplitContainer::ClampedPosition(float fPosition) const
{
    const float fExtent = m_iOrientation == VERTICAL ? GetWidth() : GetHeight();
    const float fHalf = m_fSplitterSize / 2.0f;
    // The far limit wins when the container is thinner than the bar.
    if (fPosition < fHalf)
        fPosition = fHalf;
    // This test has to come second. In an extent of 4 with a bar of 5, position 0 first becomes
    // 2.5 and then 1.5.
    if (fPosition > fExtent - fHalf)
        fPosition = fExtent - fHalf;
    return fPosition;
}

void CGUISplitContainer::SetSplitterPosition(const float& fPosition)
{
    // The clamp uses the orientation and bar size of this moment, so a caller that sets all three
    // should set the position last.
    m_fSplitterPosition = ClampedPosition(fPosition);
    UpdateLayout();
}

void CGUISplitContainer::SetSplitterSize(const float& fSize)
{
    if (fSize == m_fSplitterSize)
        return;
    // The bar grows or shrinks evenly around its middle: at position 50 a size of 10 covers 45 to
    // 55.
    m_fSplitterSize = fSize;
    UpdateLayout();
}

void CGUISplitContainer::SetSplitterColors(const Qo_UInt32& uiNormal, const Qo_UInt32& uiHighlighted)
{
    SetColor(SPLITTER_COLOR, uiNormal);
    SetColor(SPLITTER_COLOR_HIGHLIGHTED, uiHighlighted);
    InvalidateArea();
}

// Half the extent needs no clamping as long as the container is at least as thick as the bar. An
// orientation that is neither of the two leaves the position alone.
void CGUISplitContainer::CenterSplitter()
{
    if (m_iOrientation == HORIZONTAL)
        m_fSplitterPosition = GetHeight() / 2.0f;
    else if (m_iOrientation == VERTICAL)
        m_fSplitterPosition = GetWidth() / 2.0f;
    UpdateLayout();
}

// --- geometry ----------------------------------------------------------------------------

void CGUISplitContainer::SetWidth(const float& fWidth)
{
    // The old width must be read before the base class stores the new one, since the scaling below
    // needs both.
    const float fOld = GetWidth();
    if (fWidth == fOld || fWidth <= MINIMUM_EXTENT)
        return;
    CGUICompositeObject::SetWidth(fWidth);
    // Keeps the bar at the same share of the width: position 50 of 200 becomes 100 of 400. With a
    // horizontal bar the width does not touch the position, and an old width of 0 would mean
    // dividing by zero.
    if (m_iOrientation == VERTICAL && fOld != 0.0f)
        m_fSplitterPosition = m_fSplitterPosition * fWidth / fOld;
    UpdateLayout();
}

void CGUISplitContainer::SetHeight(const float& fHeight)
{
    const float fOld = GetHeight();
    if (fHeight == fOld || fHeight <= MINIMUM_EXTENT)
        return;
    CGUICompositeObject::SetHeight(fHeight);
    // The same scaling as in SetWidth, for the bar whose position counts along the height.
    if (m_iOrientation == HORIZONTAL && fOld != 0.0f)
        m_fSplitterPosition = m_fSplitterPosition * fHeight / fOld;
    UpdateLayout();
}

// Derives every rectangle afresh from the position, so calling it again without a change gives the
// same result. A missing pane is skipped, but the bar rectangle is still set.
void CGUISplitContainer::UpdateLayout()
{
    const float fWidth = GetWidth();
    const float fHeight = GetHeight();
    const float fHalf = m_fSplitterSize / 2.0f;
    // Both edges are rounded down to whole pixels, and the panes end and begin exactly at them, so
    // there is neither gap nor overlap. Position 50 and size 5 give 47 and 52: the first pane
    // covers 0 to 47, the bar 47 to 52, the second pane the rest.
    const float fBarStart = std::floor(m_fSplitterPosition - fHalf);
    const float fBarEnd = std::floor(m_fSplitterPosition + fHalf);
    CGUIRect first;
    CGUIRect second;
    bool bPlace = true;
    if (m_iOrientation == HORIZONTAL)
    {
        first = CGUIRect(0.0f, 0.0f, fWidth, fBarStart);
        second = CGUIRect(0.0f, fBarEnd, fWidth, fHeight);
        m_SplitterRect = CGUIRect(0.0f, fBarStart, fWidth, fBarEnd);
    }
    else if (m_iOrientation == VERTICAL)
    {
        first = CGUIRect(0.0f, 0.0f, fBarStart, fHeight);
        second = CGUIRect(fBarEnd, 0.0f, fWidth, fHeight);
        m_SplitterRect = CGUIRect(fBarStart, 0.0f, fBarEnd, fHeight);
    }
    else
    {
        // An unknown orientation moves neither the panes nor the bar rectangle.
        bPlace = false;
    }
    if (bPlace && m_pFirstPane != nullptr)
        m_pFirstPane->SetRect(first);
    if (bPlace && m_pSecondPane != nullptr)
        m_pSecondPane->SetRect(second);
    InvalidateChildren();
}

bool CGUISplitContainer::IsOverSplitter(const float& fX, const float& fY) const
{
    // A copy is moved to absolute coordinates, as m_SplitterRect has to stay relative to the
    // container.
    CGUIRect bar = m_SplitterRect;
    bar.Move(GetAbsXPos(), GetAbsYPos());
    // A bar from 47 to 52 with an enlargement of 3 reacts from 44 up to, but not including, 55.
    // The painted bar keeps its size. The enlargement is 0 until a stream sets another value.
    const float fEnlarge = static_cast<float>(m_uiSplitterEnlarge);
    if (m_iOrientation == HORIZONTAL)
    {
        bar.y1 -= fEnlarge;
        bar.y2 += fEnlarge;
    }
    else
    {
        bar.x1 -= fEnlarge;
        bar.x2 += fEnlarge;
    }
    return fX >= bar.x1 && fX < bar.x2 && fY >= bar.y1 && fY < bar.y2;
}

// --- children ----------------------------------------------------------------------------

bool CGUISplitContainer::AddObject(CGUIObject* pObject)
{
    // The limit is checked before the base class takes the child, so a refused third child leaves
    // nothing to undo.
    if (GetChildCount() >= 2)
        return false;
    if (!CGUICompositeObject::AddObject(pObject))
        return false;
    // An only child is the first pane, whatever the pane pointers held before.
    if (GetChildCount() == 1)
    {
        m_pFirstPane = pObject;
        m_pSecondPane = nullptr;
    }
    else if (m_pFirstPane == nullptr)
    {
        m_pFirstPane = pObject;
    }
    else if (m_pSecondPane == nullptr)
    {
        m_pSecondPane = pObject;
    }
    UpdateLayout();
    return true;
}

bool CGUISplitContainer::RemoveObject(CGUIObject* pObject)
{
    // The base class goes first, and a child it does not give up changes no pane. After that
    // pObject is only compared, not dereferenced.
    if (!CGUICompositeObject::RemoveObject(pObject))
        return false;
    if (pObject == m_pFirstPane)
    {
        m_pFirstPane = m_pSecondPane;
        m_pSecondPane = nullptr;
    }
    else if (pObject == m_pSecondPane)
    {
        m_pSecondPane = nullptr;
    }
    UpdateLayout();
    return true;
}

// Works through RemoveObject and AddObject, so the child order and the pane pointers stay in
// agreement. A null child, a full container, an index above 1, and index 1 without a first pane
// are refused.
bool CGUISplitContainer::InsertPane(CGUIObject* pObject, const Qo_UInt32& uiIndex)
{
    if (pObject == nullptr || (m_pFirstPane != nullptr && m_pSecondPane != nullptr))
        return false;
    if (uiIndex == 0)
    {
        CGUIObject* pPresent = m_pFirstPane;
        if (pPresent == nullptr)
            return AddObject(pObject);
        // The present child goes and comes back after the new one, which so
        // becomes the first pane.
        RemoveObject(pPresent);
        const bool bAdded = AddObject(pObject);
        // Runs even when the new child was refused, so the present one gets its place as first
        // pane back.
        AddObject(pPresent);
        return bAdded;
    }
    if (uiIndex == 1)
        return m_pFirstPane != nullptr && AddObject(pObject);
    return false;
}

// --- pointer -----------------------------------------------------------------------------

bool CGUISplitContainer::DoButtonDown(const float& fX, const float& fY)
{
    // Set for a press beside the bar too, which stops hover highlighting until the button is
    // released.
    m_bPointerHeld = true;
    m_bActive = IsOverSplitter(fX, fY);
    InvalidateArea();
    return m_bActive;
}

bool CGUISplitContainer::DoButtonUp(const float&, const float&)
{
    // Cleared before the early return, because a press that missed the bar also set it.
    m_bPointerHeld = false;
    if (!m_bActive)
        return false;
    m_bActive = false;
    InvalidateArea();
    return true;
}

// Uses the absolute pointer position and ignores the distances, so the middle of the bar goes to
// the pointer: with the container at 100, a pointer at 130 gives position 30. Rounding errors do
// not add up over a long drag, and the clamp holds the bar inside when the pointer leaves.
bool CGUISplitContainer::DoDrag(const float&, const float&, const float& fX, const float& fY)
{
    if (!m_bActive)
        return false;
    InvalidateArea();
    if (m_iOrientation == HORIZONTAL)
        m_fSplitterPosition = ClampedPosition(fY - GetAbsYPos());
    else if (m_iOrientation == VERTICAL)
        m_fSplitterPosition = ClampedPosition(fX - GetAbsXPos());
    UpdateLayout();
    InvalidateArea();
    return true;
}

bool CGUISplitContainer::DoDragEnd(const float&, const float&)
{
    // Both flags are cleared without a condition, so that TrackPointer can highlight the bar again
    // afterwards.
    m_bActive = false;
    m_bPointerHeld = false;
    return true;
}

bool CGUISplitContainer::TrackPointer(float fX, float fY)
{
    // DoDrag looks only at m_bActive. Without this check a press beside the bar could turn into a
    // drag as soon as the pointer crossed the bar.
    if (m_bPointerHeld)
        return false;
    m_bActive = IsOverSplitter(fX, fY);
    InvalidateArea();
    return m_bActive;
}

bool CGUISplitContainer::DoMouseEnter(const float& fX, const float& fY)
{
    return TrackPointer(fX, fY);
}

bool CGUISplitContainer::DoMouseMove(const float& fX, const float& fY)
{
    return TrackPointer(fX, fY);
}

bool CGUISplitContainer::DoMouseLeave(const float&, const float&)
{
    // While a button is held the bar stays active, so a drag goes on when the pointer leaves the
    // container.
    if (!m_bPointerHeld)
    {
        m_bActive = false;
        InvalidateArea();
    }
    return false;
}

bool CGUISplitContainer::DoDoubleClick(const float& fX, const float& fY)
{
    if (!IsOverSplitter(fX, fY))
        return false;
    InvalidateArea();
    CenterSplitter();
    InvalidateArea();
    return true;
}

// --- drawing -----------------------------------------------------------------------------

bool CGUISplitContainer::DoPostDraw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    CGUIRect bar = m_SplitterRect;
    bar.Move(GetCurrentAbsXPos(), GetCurrentAbsYPos());
    // The state picks the image first and the colour second. An active bar without a highlighted
    // image is therefore filled with the highlighted colour, even if a normal image exists.
    const ImageResource_t image = m_bActive ? m_SplitterImageHighlighted.Get() : m_SplitterImage.Get();
    if (image != 0)
    {
        pGfx->BlitImgExt(image, bar, true, SPLIT_OPAQUE);
    }
    else
    {
        pGfx->SetForegroundColor(GetColor(m_bActive ? SPLITTER_COLOR_HIGHLIGHTED : SPLITTER_COLOR));
        pGfx->FilledRect(bar);
    }
    return true;
}

// --- streaming ---------------------------------------------------------------------------

void CGUISplitContainer::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_SPLITCONTAINER, SPLIT_CONTAINER_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUISplitContainer");
    pWriter->WriteInt(m_iOrientation, "Orientation");
    pWriter->WriteFloat(m_fSplitterPosition, "SplitterPosition");
    pWriter->WriteFloat(m_fSplitterSize, "SplitterSize");
    pWriter->WriteUInt(m_uiSplitterEnlarge, "SplitterEnlarge");
    pWriter->WriteImageID(m_SplitterImage.Get(), "SplitterImage");
    pWriter->WriteImageID(m_SplitterImageHighlighted.Get(), "SplitterImageH");
    pWriter->WriteColor(GetColorOrProperty(SPLITTER_COLOR), "SplitterColor");
    pWriter->WriteColor(GetColorOrProperty(SPLITTER_COLOR_HIGHLIGHTED), "SplitterColorH");
    pWriter->WriteCommentTag("/GUISplitContainer");
    WriteClassFooter(bWriteClassID);
}

// Reads the bar's values into locals first and applies them after the last read. The order of the
// reads follows WriteToStream.
void CGUISplitContainer::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(SPLIT_CONTAINER_CLASS_VERSION, 0);
    m_SplitterImage.Release();
    m_SplitterImageHighlighted.Release();
    // The panes are taken up again while the children are read.
    CGUICompositeObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUISplitContainer");
    const Qo_Int32 iOrientation = pReader->ReadInt("Orientation");
    const float fPosition = pReader->ReadFloat("SplitterPosition");
    const float fSize = pReader->ReadFloat("SplitterSize");
    // Streams older than version 2 hold no enlargement, so the present one stays, which is 0 in a
    // new container.
    Qo_UInt32 uiEnlarge = m_uiSplitterEnlarge;
    if (uiVersion >= 2)
        uiEnlarge = pReader->ReadUInt("SplitterEnlarge");
    const ImageResource_t image = pReader->ReadImageID("SplitterImage");
    const ImageResource_t imageHighlighted = pReader->ReadImageID("SplitterImageH");
    const ColorOrProperty_t color = pReader->ReadColor("SplitterColor");
    const ColorOrProperty_t colorHighlighted = pReader->ReadColor("SplitterColorH");
    pReader->DeleteCommentTag("/GUISplitContainer");

    // A binding to an unknown property throws before anything else changed.
    SetColorOrProperty(SPLITTER_COLOR, color);
    SetColorOrProperty(SPLITTER_COLOR_HIGHLIGHTED, colorHighlighted);
    // Orientation and bar size must be in place before ClampedPosition runs below, since it takes
    // its limits from them.
    m_iOrientation = iOrientation;
    m_fSplitterSize = fSize;
    m_uiSplitterEnlarge = uiEnlarge;
    m_SplitterImage.Set(image);
    m_SplitterImageHighlighted.Set(imageHighlighted);
    m_pFirstPane = GetChild(0);
    m_pSecondPane = GetChild(1);
    m_fSplitterPosition = ClampedPosition(fPosition);
    UpdateLayout();
}
