/*
 * Shows a value as a row or column of equal segments, the ones below the value with the active
 * image and the others with the inactive one. Layout is the centre: it derives segment count, size
 * and step from the range, the control's size and the settings, and drawing and pointer handling
 * rely on those results. Whatever changes one of these inputs has to run Layout again. Click,
 * button down and drag all turn the pointer position into a value through SetValueFromPointer.
 */
#include "CGUISegmentBar.h"

#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Truncate.h"
#include "RangeArithmetic.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr unsigned SEGMENT_CLASS_VERSION = 1;
constexpr unsigned SEGMENT_OLDEST_VERSION = 1;
} // namespace

// --- construction ----------------------------------------------------------------------

CGUISegmentBar::CGUISegmentBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                               const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIAbstractBar(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitSegmentBar();
}

CGUISegmentBar::CGUISegmentBar() : CGUIAbstractBar()
{
    InitSegmentBar();
}

void CGUISegmentBar::InitSegmentBar()
{
    m_uiOrientation = HORIZONTAL;
    m_bAutoStretch = true;
    m_fMarginX = 0.0f;
    m_fMarginY = 0.0f;
    // This size counts only while auto-stretch is off; Layout otherwise computes the size from the
    // control.
    m_fSegmentWidth = 16.0f;
    m_fSegmentHeight = 16.0f;
    m_fGap = 0.0f;
    m_fCurrentSegmentWidth = 0.0f;
    m_fCurrentSegmentHeight = 0.0f;
    m_fStepX = 0.0f;
    m_fStepY = 0.0f;
    m_iSegmentCount = 0;
    // Needs every setting above, and the range and size that the base constructor has already set
    // up.
    Layout();
    static const Qo_String& ClassTagName = MakeClassTagName("SegmentBar");
    SetClassTagName(ClassTagName);
}

// The requested images free themselves.
CGUISegmentBar::~CGUISegmentBar() = default;

bool CGUISegmentBar::IsInteractive()
{
    return false;
}

// --- settings --------------------------------------------------------------------------

void CGUISegmentBar::SetImages(ImageResource_t inactive, ImageResource_t active)
{
    m_Inactive.Set(inactive);
    m_Active.Set(active);
    // No Layout here, as segment sizes do not depend on the images.
    InvalidateArea();
}

void CGUISegmentBar::SetSegmentSize(float fWidth, float fHeight)
{
    // Written as a negated test so that NaN is refused too. If either number is bad, both old ones
    // stay.
    if (!(fWidth >= 0.0f && fHeight >= 0.0f))
        return;
    m_fSegmentWidth = fWidth;
    m_fSegmentHeight = fHeight;
    Layout();
}

void CGUISegmentBar::SetOrientation(Qo_UInt32 uiOrientation)
{
    m_uiOrientation = uiOrientation;
    Layout();
}

void CGUISegmentBar::SetAutoStretch(bool bAutoStretch)
{
    m_bAutoStretch = bAutoStretch;
    Layout();
}

void CGUISegmentBar::SetMargins(float fMarginX, float fMarginY)
{
    m_fMarginX = fMarginX;
    m_fMarginY = fMarginY;
    Layout();
}

void CGUISegmentBar::SetGap(float fGap)
{
    m_fGap = fGap;
    Layout();
}

void CGUISegmentBar::SetWidth(const float& fWidth)
{
    // The new width has to be stored first, because Layout reads it back through GetWidth.
    CGUIObject::SetWidth(fWidth);
    Layout();
}

void CGUISegmentBar::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    Layout();
}

// --- layout and value ------------------------------------------------------------------

void CGUISegmentBar::Layout()
{
    const CGUIRange& range = GetRange();
    // Subtracting in 64 bits avoids overflow for extreme limits: from -2147483648 to 2147483647
    // the difference is 4294967295, which is then capped at 2147483647.
    m_iSegmentCount = SaturateToInt(static_cast<int64_t>(range.GetMaxValue()) - range.GetMinValue());
    const float fCount = static_cast<float>(m_iSegmentCount);
    if (!m_bAutoStretch)
    {
        m_fCurrentSegmentWidth = m_fSegmentWidth;
        m_fCurrentSegmentHeight = m_fSegmentHeight;
    }
    else if (m_iSegmentCount == 0 && (m_uiOrientation == HORIZONTAL || m_uiOrientation == VERTICAL))
    {
        // No segment to share the length between.
        m_fCurrentSegmentWidth = 0.0f;
        m_fCurrentSegmentHeight = 0.0f;
    }
    else if (m_uiOrientation == HORIZONTAL)
    {
        // Margins at both ends and the gaps between neighbours come off before sharing. Width 100,
        // margin 5, gap 2 and 10 segments give (100 - 10 - 18) / 10 = 7.2; with a step of 9.2 the
        // last segment ends at 95, just at the right margin.
        m_fCurrentSegmentWidth = (GetWidth() - 2 * m_fMarginX - (fCount - 1) * m_fGap) / fCount;
        m_fCurrentSegmentHeight = GetHeight() - 2 * m_fMarginY;
    }
    else if (m_uiOrientation == VERTICAL)
    {
        m_fCurrentSegmentWidth = GetWidth() - 2 * m_fMarginX;
        m_fCurrentSegmentHeight = (GetHeight() - 2 * m_fMarginY - (fCount - 1) * m_fGap) / fCount;
    }
    // Only the axis of the orientation advances; with any other orientation both steps are 0.
    m_fStepX = m_uiOrientation == HORIZONTAL ? m_fCurrentSegmentWidth + m_fGap : 0.0f;
    m_fStepY = m_uiOrientation == VERTICAL ? m_fCurrentSegmentHeight + m_fGap : 0.0f;
    InvalidateArea();
}

bool CGUISegmentBar::InvalidateChangedArea()
{
    // A full layout rather than a mere redraw, since changed limits also change the number of
    // segments.
    Layout();
    return true;
}

void CGUISegmentBar::SetValueFromPointer(float fX, float fY)
{
    // Stays 0 for a pointer before the first segment, which is how a user can switch every segment
    // off.
    int iValue = 0;
    if (m_uiOrientation == HORIZONTAL || m_uiOrientation == VERTICAL)
    {
        const bool bHorizontal = m_uiOrientation == HORIZONTAL;
        const float fOffset = bHorizontal ? fX - GetCurrentAbsXPos() : fY - GetCurrentAbsYPos();
        const float fMargin = bHorizontal ? m_fMarginX : m_fMarginY;
        // Each gap counts as part of the segment before it, so no position between two segments is
        // left without a value.
        const float fPitch = (bHorizontal ? m_fCurrentSegmentWidth : m_fCurrentSegmentHeight) + m_fGap;
        // Without segments, or with segments that do not advance, no
        // segment lies under the pointer.
        if (m_iSegmentCount > 0 && fPitch > 0.0f && fOffset >= fMargin)
            iValue = SaturateToInt(static_cast<int64_t>(Qo_TruncateToInt(std::floor((fOffset - fMargin) / fPitch))) + 1);
    }
    SetValue(CGUIValue(iValue));
    InvalidateArea();
}

bool CGUISegmentBar::DoClick(const float& fX, const float& fY)
{
    SetValueFromPointer(fX, fY);
    return true;
}

bool CGUISegmentBar::DoButtonDown(const float& fX, const float& fY)
{
    SetValueFromPointer(fX, fY);
    return true;
}

bool CGUISegmentBar::DoDrag(const float&, const float&, const float& fX, const float& fY)
{
    // Uses the absolute position and ignores the deltas, so no drag state has to be kept between
    // calls.
    SetValueFromPointer(fX, fY);
    return true;
}

// --- drawing ---------------------------------------------------------------------------

bool CGUISegmentBar::DoDraw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    CGUIRect clip;
    pGfx->GetCliprect(clip);
    const int iValue = GetRange().GetValue();
    float fX = GetCurrentAbsXPos() + m_fMarginX;
    float fY = GetCurrentAbsYPos() + m_fMarginY;
    for (int i = 0; i < m_iSegmentCount; ++i)
    {
        // A range read from a stream can ask for far more segments than
        // fit: the ones past the clip could not be seen anyway.
        if (clip.valid && ((m_fStepX > 0.0f && fX > clip.x2) || (m_fStepY > 0.0f && fY > clip.y2)))
            break;
        pGfx->BlitImgNinePatch(i < iValue ? m_Active.Get() : m_Inactive.Get(),
                               CGUIRect(fX, fY, fX + m_fCurrentSegmentWidth, fY + m_fCurrentSegmentHeight),
                               m_NinePatch, 255);
        fX += m_fStepX;
        fY += m_fStepY;
    }
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUISegmentBar::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_SEGMENTBAR, SEGMENT_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUISegmentBar");
    pWriter->WriteImageID(m_Inactive.Get(), "InactiveImage");
    pWriter->WriteImageID(m_Active.Get(), "ActiveImage");
    m_NinePatch.WriteToStream();
    // Count, current size and steps are not written, because Layout derives them again after
    // reading.
    pWriter->WriteUInt(m_uiOrientation, "Orientation");
    pWriter->WriteFloat(m_fMarginX, "MarginX");
    pWriter->WriteFloat(m_fMarginY, "MarginY");
    pWriter->WriteFloat(m_fGap, "Gap");
    pWriter->WriteFloat(m_fSegmentWidth, "SegmentWidth");
    pWriter->WriteFloat(m_fSegmentHeight, "SegmentHeight");
    pWriter->WriteBool(m_bAutoStretch, "AutoStretch");
    pWriter->WriteCommentTag("/GUISegmentBar");
    WriteClassFooter(bWriteClassID);
}

void CGUISegmentBar::ReadFromStream()
{
    // The old images go at once, whereas the settings read below wait in locals until the whole
    // block has been consumed.
    m_Inactive.Release();
    m_Active.Release();
    ReadAndCheckClassVersion(SEGMENT_CLASS_VERSION, SEGMENT_OLDEST_VERSION);
    CGUIAbstractBar::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUISegmentBar");
    const ImageResource_t inactive = pReader->ReadImageID("InactiveImage");
    const ImageResource_t active = pReader->ReadImageID("ActiveImage");
    // Starts as a copy, so the member keeps its old content while the stream is being read.
    CGUINinePatch ninePatch = m_NinePatch;
    ninePatch.ReadFromStream();
    const Qo_UInt32 uiOrientation = pReader->ReadUInt("Orientation");
    const float fMarginX = pReader->ReadFloat("MarginX");
    const float fMarginY = pReader->ReadFloat("MarginY");
    const float fGap = pReader->ReadFloat("Gap");
    const float fSegmentWidth = pReader->ReadFloat("SegmentWidth");
    const float fSegmentHeight = pReader->ReadFloat("SegmentHeight");
    const bool bAutoStretch = pReader->ReadBool("AutoStretch");
    pReader->DeleteCommentTag("/GUISegmentBar");
    m_NinePatch = ninePatch;
    m_uiOrientation = uiOrientation;
    m_fMarginX = fMarginX;
    m_fMarginY = fMarginY;
    m_fGap = fGap;
    m_fSegmentWidth = fSegmentWidth;
    m_fSegmentHeight = fSegmentHeight;
    m_bAutoStretch = bAutoStretch;
    m_Inactive.Set(inactive);
    m_Active.Set(active);
    // Must follow the assignments: any layout made while the base was reading still used the
    // previous settings.
    Layout();
}
