/*
 * Draws a value from a range as a partly filled bar, or as a moving band for activity. The value
 * lives in the range of the base class; Step changes it, and FillRect and DrawActivityBand turn
 * its fraction into pixels. Type and loop mode together choose the way of drawing and what a step
 * does at the ends of the range. In the activity type a timer drives DoAnimate, which steps the
 * value, so SetProgressBarType must run after the other fields are set. The bar's rectangle is
 * kept relative to the object and follows changes of its size.
 */
#include "CGUIProgressBar.h"

#include "CGUICliprectScope.h"
#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUIRange.h"
#include "CGUIRect.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "RangeArithmetic.h"
#include "StandardImageID.h"

#include <cmath>
#include <cstdint>

namespace
{
// ReadFromStream knows three layouts: 5 has its own fields first and no group, 6 groups them after
// the base class, and 7 adds the orientation number and the colour.
constexpr unsigned PROGRESSBAR_CLASS_VERSION = 7;
constexpr unsigned PROGRESSBAR_OLDEST_VERSION = 5;
// Versions from here on group the own fields and have the orientation and
// the foreground colour.
constexpr unsigned PROGRESS_GROUPED_VERSION = 6;
// Older streams hold a DrawVertical flag in place of the orientation and have no foreground
// colour.
constexpr unsigned ORIENTATION_VERSION = 7;
// Used for the fill when no foreground image is set.
constexpr Qo_UInt32 DEFAULT_FOREGROUND_COLOR = 0xFF1177FFu;
constexpr int DEFAULT_MAXIMUM = 100;
constexpr Qo_UByte PROGRESS_OPAQUE = 255;

// Half the image's extent along the bar, one pixel less unless it is 0: the
// background's ends keep that much unscaled.
Qo_UInt32 BackgroundBorder(Qo_UInt32 uiExtent)
{
    // An extent of 20 gives 9, which leaves 2 pixels in the middle to stretch. Extents of 0 to 3
    // give 0, and the check keeps the unsigned subtraction from wrapping.
    const Qo_UInt32 uiHalf = uiExtent / 2;
    return uiHalf != 0 ? uiHalf - 1 : 0;
}

// Adding 0.5 and truncating, without the undefined conversion of a float
// that no int can hold.
float ProgressRounded(float fValue)
{
    // 12.6 becomes 13.1 and then 13. The result stays a float, so a huge size passes through
    // unharmed.
    return std::trunc(fValue + 0.5f);
}

// Turns a position and a size into the two corners that CGUIRect takes.
CGUIRect Area(float fX, float fY, float fWidth, float fHeight)
{
    return CGUIRect(fX, fY, fX + fWidth, fY + fHeight);
}

// A non-negative float size as whole pixels.
Qo_UInt32 ProgressWholePixels(float fSize)
{
    // Written as a negation so that a NaN gives 0 as well as a negative size.
    if (!(fSize > 0.0f))
        return 0;
    // As a float the limit rounds up to 2 to the power of 32, so what reaches the cast is below
    // that and fits. Fractions are cut off: 50.7 gives 50.
    return fSize >= 4294967295.0f ? 0xFFFFFFFFu : static_cast<Qo_UInt32>(fSize);
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIProgressBar::CGUIProgressBar() : CGUIAbstractBar()
{
    // Starts without images, so the bar is filled with the colour until images are set or streamed
    // in.
    Init(0, 0);
}

CGUIProgressBar::CGUIProgressBar(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                 const float& fWidth, const float& fHeight, ImageResource_t backgroundImage,
                                 ImageResource_t foregroundImage, const ObjectHandle_t& objectID)
    : CGUIAbstractBar(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init(backgroundImage, foregroundImage);
}

CGUIProgressBar::CGUIProgressBar(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID)
    : CGUIAbstractBar(pParent, rect, objectID)
{
    Init(CGUIControlFrame::StandardImage(IMG_STDCTRL_PROGRESS_H),
         CGUIControlFrame::StandardImage(IMG_STDCTRL_PROGRESS_BG));
}

// The images give back their requests; the object leaves the timer.
CGUIProgressBar::~CGUIProgressBar() = default;

// Shared by the constructors. It runs after the base class is built, because the bar's rectangle
// starts out as the whole area of the object and needs its width and height.
void CGUIProgressBar::Init(ImageResource_t backgroundImage, ImageResource_t foregroundImage)
{
    m_bFocussable = false;
    m_uiOrientation = HORIZONTAL;
    // The range is set before the value, so that the 0 is set against 0 to 100.
    GetRange().SetMinMax(0, DEFAULT_MAXIMUM);
    SetValue(CGUIValue(0));
    m_iLoopMode = LM_FILL_UP;
    m_iProgressBarType = PBT_PROGRESSBAR_TYPE_NORMAL;
    m_fBarWidth = GetWidth();
    m_fBarHeight = GetHeight();
    m_fBarX = 0.0f;
    m_fBarY = 0.0f;
    // SetImages takes the foreground first, the reverse of the order of Init's own parameters.
    SetImages(foregroundImage, backgroundImage);
    m_bStepUpward = true;
    SetColorEntry(FOREGROUND_COLOR, false, DEFAULT_FOREGROUND_COLOR, 0);
    m_NinePatch = CGUINinePatch();
    static const Qo_String& ClassTagName = MakeClassTagName("GUIProgressBar");
    SetClassTagName(ClassTagName);
}

// --- attributes ------------------------------------------------------------------------

void CGUIProgressBar::SetImages(ImageResource_t foregroundImage, ImageResource_t backgroundImage)
{
    m_ImageForeground.Set(foregroundImage);
    m_ImageBackground.Set(backgroundImage);
}

// The timer is stopped for every type, so that leaving the activity type ends the ticks and
// setting it again does not depend on an earlier timer. Only the activity type with an interval
// other than 0 starts it again, stepping upward at first.
void CGUIProgressBar::SetProgressBarType(Qo_Int32 iType)
{
    CGUIControlFrame::StopTimer(this);
    m_iProgressBarType = iType;
    if (iType != PBT_PROGRESSBAR_TYPE_ACTIVITY)
        return;
    m_bStepUpward = true;
    if (GetAnimationInterval() != 0)
        CGUIControlFrame::StartTimer(this, static_cast<unsigned>(GetAnimationInterval()));
}

// The number is not checked. One that is neither HORIZONTAL nor VERTICAL leads to a default
// rectangle from FillRect and to no tiles or band.
void CGUIProgressBar::SetOrientation(Qo_UInt32 uiOrientation)
{
    if (uiOrientation == m_uiOrientation)
        return;
    m_uiOrientation = uiOrientation;
    InvalidateArea();
}

// Shared by the four setters of the bar's rectangle, so that a redraw is asked for only when a
// field really changes.
void CGUIProgressBar::SetBarValue(float& fField, float fValue)
{
    // Written so that a NaN on either side counts as a change.
    if (fField == fValue)
        return;
    fField = fValue;
    InvalidateArea();
}

void CGUIProgressBar::SetBarX(float fX)
{
    SetBarValue(m_fBarX, fX);
}

void CGUIProgressBar::SetBarY(float fY)
{
    SetBarValue(m_fBarY, fY);
}

void CGUIProgressBar::SetBarWidth(float fWidth)
{
    SetBarValue(m_fBarWidth, fWidth);
}

void CGUIProgressBar::SetBarHeight(float fHeight)
{
    SetBarValue(m_fBarHeight, fHeight);
}

// The bar grows by the same amount as the object, which keeps the margin. With a bar of 180 in an
// object of 200, a new width of 260 makes the bar 240, and 20 pixels stay free.
void CGUIProgressBar::SetWidth(const float& fWidth)
{
    // The object ignores a size that is not finite; the bar keeps its
    // rectangle then too.
    if (std::isfinite(fWidth))
        m_fBarWidth += fWidth - GetWidth();
    // Called after the sum above, which needs GetWidth to return the old width.
    CGUIAbstractBar::SetWidth(fWidth);
}

// Works like SetWidth: the difference is added while GetHeight still gives the old height.
void CGUIProgressBar::SetHeight(const float& fHeight)
{
    if (std::isfinite(fHeight))
        m_fBarHeight += fHeight - GetHeight();
    CGUIAbstractBar::SetHeight(fHeight);
}

// The bar only displays its value.
bool CGUIProgressBar::IsInteractive()
{
    return false;
}

// --- stepping --------------------------------------------------------------------------

void CGUIProgressBar::Step(bool bUpward)
{
    const CGUIRange& range = GetRange();
    // Added in 64 bits, since value plus step can pass the int range. The wide sum is kept beside
    // the saturated one for the fill-up modes.
    const int64_t iStep = range.GetStepSize();
    const int64_t iWide = static_cast<int64_t>(range.GetValue()) + (bUpward ? iStep : -iStep);
    int iCandidate = SaturateToInt(iWide);
    if (m_iProgressBarType == PBT_PROGRESSBAR_TYPE_ACTIVITY)
    {
        const int iMin = range.GetMinValue();
        const int iMax = range.GetMaxValue();
        switch (m_iLoopMode)
        {
        case LM_REVERTLOOP_MODE:
            // The end value itself is still set and only the direction turns. With 0 to 100 and a
            // step of 10, 90 goes to 100, and the next tick goes back to 90.
            if (iCandidate == iMax || iCandidate == iMin)
                m_bStepUpward = !m_bStepUpward;
            break;
        case LM_LOOP_MODE:
            // Reaching one end jumps to the other at once, so stepping up from 90 by 10 sets 0 and
            // not 100. Both ends give the same band picture, so the jump does not show and no tick
            // is spent on a repeated picture.
            if (iCandidate == iMax)
                iCandidate = iMin;
            else if (iCandidate == iMin)
                iCandidate = iMax;
            break;
        case LM_FILL_UP:
        case LM_FILL_UP_TILE:
            // Compared before saturation, so that a step past the int range
            // still wraps.
            if (iWide > iMax)
                iCandidate = iMin;
            else if (iWide < iMin)
                iCandidate = iMax;
            break;
        default:
            break;
        }
    }
    SetValue(CGUIValue(iCandidate));
}

bool CGUIProgressBar::DoIncrease()
{
    // Follows the direction that LM_REVERTLOOP_MODE turns in Step, so an increase can lower the
    // value. DoDecrease goes the opposite way.
    Step(m_bStepUpward);
    return true;
}

bool CGUIProgressBar::DoDecrease()
{
    Step(!m_bStepUpward);
    return true;
}

void CGUIProgressBar::DoAnimate(const float& factor)
{
    // Only the activity type steps on a tick; for the others the base class handles it.
    if (m_iProgressBarType == PBT_PROGRESSBAR_TYPE_ACTIVITY)
        DoIncrease();
    else
        CGUIAbstractBar::DoAnimate(factor);
}

// --- drawing ---------------------------------------------------------------------------

CGUIRect CGUIProgressBar::AbsBarRect() const
{
    // The bar's offset is added to the object's current absolute position, so the result moves
    // with the object.
    return Area(GetCurrentAbsXPos() + m_fBarX, GetCurrentAbsYPos() + m_fBarY, m_fBarWidth, m_fBarHeight);
}

// The fill starts at the left or top edge when the range's base is the minimum, and otherwise ends
// at the right or bottom edge. For a bar 200 wide and a fraction of 0.25 the fill is 50 wide,
// starting at offset 0 or at 150.
CGUIRect CGUIProgressBar::FillRect() const
{
    const CGUIRange& range = GetRange();
    const float fFraction = range.GetFraction();
    const bool bFromMinimum = range.GetBase() == CGUIRange::BASE_AT_MINIMUM;
    const float fX = GetCurrentAbsXPos() + m_fBarX;
    const float fY = GetCurrentAbsYPos() + m_fBarY;
    if (m_uiOrientation == HORIZONTAL)
    {
        const float fWidth = m_fBarWidth * fFraction;
        return Area(bFromMinimum ? fX : fX + m_fBarWidth - fWidth, fY, fWidth, m_fBarHeight);
    }
    if (m_uiOrientation == VERTICAL)
    {
        const float fHeight = m_fBarHeight * fFraction;
        return Area(fX, bFromMinimum ? fY : fY + m_fBarHeight - fHeight, m_fBarWidth, fHeight);
    }
    // Reached only with an orientation that is neither of the two.
    return CGUIRect();
}

bool CGUIProgressBar::DoDraw()
{
    CGfxWrap* pGfx = Gfx();
    const CGUIRect area = GetCurrentAbsRect();
    const ImageResource_t background = m_ImageBackground.Get();
    if (background != 0)
    {
        const bool bVertical = m_uiOrientation == VERTICAL;
        // The border is measured along the bar, so a vertical bar takes it from the image's height
        // and a horizontal one from its width.
        const Qo_UInt32 uiBorder =
            BackgroundBorder(bVertical ? m_ImageBackground.GetHeight() : m_ImageBackground.GetWidth());
        // The first pair of borders serves the vertical bar and the second pair the horizontal
        // one. The ends keep their shape while the middle stretches over the object.
        const CGUINinePatch borders = bVertical ? CGUINinePatch(uiBorder, uiBorder, 0, 0)
                                                : CGUINinePatch(0, 0, uiBorder, uiBorder);
        pGfx->BlitImgNinePatch(background, area, borders, PROGRESS_OPAQUE);
    }

    // Set after the background, which covers the whole object, so that only the foreground is cut
    // to the bar. DrawActivityBand relies on this, as its copies reach past the bar.
    CGUICliprectScope clip(pGfx, AbsBarRect());
    const bool bFillMode = m_iProgressBarType == PBT_PROGRESSBAR_TYPE_ACTIVITY &&
                           (m_iLoopMode == LM_FILL_UP || m_iLoopMode == LM_FILL_UP_TILE);
    // The band needs an image, a type other than normal and a loop mode that does not fill up.
    // Everything else is drawn as a fill.
    if (m_ImageForeground.Get() != 0 && m_iProgressBarType != PBT_PROGRESSBAR_TYPE_NORMAL && !bFillMode)
        DrawActivityBand();
    else
        DrawFill();
    return true;
}

void CGUIProgressBar::DrawFill()
{
    const CGUIRect fill = FillRect();
    const ImageResource_t foreground = m_ImageForeground.Get();
    if (foreground == 0)
    {
        // Without an image the loop mode plays no part in the drawing.
        CGUIControlFrame::FillRect(fill, GetColor(FOREGROUND_COLOR));
        return;
    }
    if (m_iLoopMode == LM_FILL_UP_TILE)
    {
        DrawTiles(fill);
        return;
    }
    if (m_iLoopMode != LM_FILL_UP)
        return;

    const Qo_UInt32 uiImageWidth = m_ImageForeground.GetWidth();
    const Qo_UInt32 uiImageHeight = m_ImageForeground.GetHeight();
    // An image smaller than the bar in either direction is stretched over the fill with the
    // nine-patch borders.
    if (uiImageWidth < m_fBarWidth || uiImageHeight < m_fBarHeight)
    {
        Gfx()->BlitImgNinePatch(foreground, fill, m_NinePatch, PROGRESS_OPAQUE);
        return;
    }
    // The image covers the bar: the part under the fill is copied as it is.
    const Qo_UInt32 uiWidth = ProgressWholePixels(fill.GetWidth());
    const Qo_UInt32 uiHeight = ProgressWholePixels(fill.GetHeight());
    const bool bFromMinimum = GetRange().GetBase() == CGUIRange::BASE_AT_MINIMUM;
    // When the base is not the minimum, the far end of the image is used: an image 200 wide and a
    // fill of 50 start the copy at 150. The comparison keeps the unsigned difference from
    // wrapping.
    const Qo_UInt32 uiSrcX = bFromMinimum || uiWidth > uiImageWidth ? 0 : uiImageWidth - uiWidth;
    const Qo_UInt32 uiSrcY = bFromMinimum || uiHeight > uiImageHeight ? 0 : uiImageHeight - uiHeight;
    // Source and destination have the same size, so the image appears unscaled and a growing fill
    // uncovers more of it.
    Gfx()->BlitImgExt(foreground, uiSrcX, uiSrcY, uiWidth, uiHeight, fill.x1, fill.y1, static_cast<float>(uiWidth),
                      static_cast<float>(uiHeight), PROGRESS_OPAQUE, 0.0f, 0.5f, 0.5f);
}

void CGUIProgressBar::DrawTiles(const CGUIRect& fill)
{
    const float fImageWidth = static_cast<float>(m_ImageForeground.GetWidth());
    const float fImageHeight = static_cast<float>(m_ImageForeground.GetHeight());
    // An image without area has no tiles to place.
    if (fImageWidth == 0.0f || fImageHeight == 0.0f)
        return;
    CGfxWrap* pGfx = Gfx();
    // Cuts the last tile at the end of the fill.
    CGUICliprectScope clip(pGfx, fill);
    CGUIRect visible;
    // Read back to find the end of the area that can show, which bounds the loop below.
    pGfx->GetCliprect(visible);
    if (!visible.valid)
        return;
    const bool bHorizontal = m_uiOrientation == HORIZONTAL;
    if (!bHorizontal && m_uiOrientation != VERTICAL)
        return;
    const float fTile = bHorizontal ? fImageWidth : fImageHeight;
    const float fExtent = bHorizontal ? fill.GetWidth() : fill.GetHeight();
    const float fStart = bHorizontal ? fill.x1 : fill.y1;
    const float fVisibleEnd = bHorizontal ? visible.x2 : visible.y2;
    // Tiles past the clip's far edge would not show, so the walk ends there
    // too; it is bounded by the screen however long the fill is.
    for (uint32_t i = 0;; ++i)
    {
        // Computed from the index each time, so rounding errors do not add up over many tiles.
        // Tiles of 16 in a fill of 50 start at 0, 16, 32 and 48, and the clip leaves 2 pixels of
        // the last.
        const float fOffset = static_cast<float>(i) * fTile;
        // Both tests are negated so that a NaN ends the loop instead of keeping it running.
        if (!(fOffset <= fExtent) || !(fStart + fOffset < fVisibleEnd))
            break;
        // Along the bar a tile keeps the image's size; across it the tile takes the bar's full
        // thickness.
        if (bHorizontal)
            pGfx->BlitImgExt(m_ImageForeground.Get(), fStart + fOffset, fill.y1, fImageWidth, m_fBarHeight, true,
                             PROGRESS_OPAQUE);
        else
            pGfx->BlitImgExt(m_ImageForeground.Get(), fill.x1, fStart + fOffset, m_fBarWidth, fImageHeight, true,
                             PROGRESS_OPAQUE);
    }
}

// Draws the image twice, each copy as long as the bar and one bar length apart, so that together
// they cover the bar at any fraction from 0 to 1. The clip set in DoDraw removes what sticks out.
void CGUIProgressBar::DrawActivityBand()
{
    const CGUIRange& range = GetRange();
    const bool bFromMinimum = range.GetBase() == CGUIRange::BASE_AT_MINIMUM;
    const float fFraction = range.GetFraction();
    const float fX = GetCurrentAbsXPos() + m_fBarX;
    const float fY = GetCurrentAbsYPos() + m_fBarY;
    const float fWidth = ProgressRounded(m_fBarWidth);
    const float fHeight = ProgressRounded(m_fBarHeight);
    CGfxWrap* pGfx = Gfx();
    const ImageResource_t foreground = m_ImageForeground.Get();
    if (m_uiOrientation == HORIZONTAL)
    {
        // With a bar 200 wide, the base at the minimum and a fraction of 0.25, the copies start at
        // offsets 50 and -150, so the seam lies at 50.
        const float fPosition = fX + m_fBarWidth * (bFromMinimum ? fFraction : 1.0f - fFraction);
        const float fTop = ProgressRounded(fY);
        pGfx->BlitImgNinePatch(foreground, Area(ProgressRounded(fPosition), fTop, fWidth, fHeight), m_NinePatch,
                               PROGRESS_OPAQUE);
        // Fills the part of the bar in front of the first copy.
        pGfx->BlitImgNinePatch(foreground, Area(ProgressRounded(fPosition - m_fBarWidth), fTop, fWidth, fHeight),
                               m_NinePatch, PROGRESS_OPAQUE);
    }
    else if (m_uiOrientation == VERTICAL)
    {
        // The same pair of copies, placed one bar height apart.
        const float fPosition = fY + m_fBarHeight * (bFromMinimum ? 1.0f - fFraction : fFraction);
        const float fLeft = ProgressRounded(fX);
        pGfx->BlitImgNinePatch(foreground, Area(fLeft, ProgressRounded(fPosition), fWidth, fHeight), m_NinePatch,
                               PROGRESS_OPAQUE);
        pGfx->BlitImgNinePatch(foreground, Area(fLeft, ProgressRounded(fPosition - m_fBarHeight), fWidth, fHeight),
                               m_NinePatch, PROGRESS_OPAQUE);
    }
}

// --- streaming -------------------------------------------------------------------------

void CGUIProgressBar::WriteToStream(const bool& bWriteClassID)
{
    // Writes the newest layout only. The order of the fields must match readFields in
    // ReadFromStream.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_PROGRESSBAR, PROGRESSBAR_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIProgressBar");
    pWriter->WriteUInt(m_uiOrientation, "Orientation");
    pWriter->WriteFloat(m_fBarX, "BarX");
    pWriter->WriteFloat(m_fBarY, "BarY");
    pWriter->WriteFloat(m_fBarWidth, "BarWidth");
    pWriter->WriteFloat(m_fBarHeight, "BarHeight");
    pWriter->WriteInt(m_iProgressBarType, "ProgressBarType");
    pWriter->WriteInt(m_iLoopMode, "LoopMode");
    pWriter->WriteImageID(m_ImageBackground.Get(), "ImageBackground");
    pWriter->WriteImageID(m_ImageForeground.Get(), "ImageForeground");
    m_NinePatch.WriteToStream();
    CGUIControlFrame::WriteColor(*this, FOREGROUND_COLOR, "ForegroundColor");
    pWriter->WriteCommentTag("/GUIProgressBar");
    WriteClassFooter(bWriteClassID);
}

void CGUIProgressBar::ReadFromStream()
{
    // Stopped first, so that no tick steps the value while the fields are being replaced.
    CGUIControlFrame::StopTimer(this);
    m_ImageBackground.Release();
    m_ImageForeground.Release();
    const uint32_t uiVersion = ReadAndCheckClassVersion(PROGRESSBAR_CLASS_VERSION, PROGRESSBAR_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();

    Qo_UInt32 uiOrientation = m_uiOrientation;
    float fBarX = 0.0f;
    float fBarY = 0.0f;
    float fBarWidth = 0.0f;
    float fBarHeight = 0.0f;
    Qo_Int32 iType = 0;
    Qo_Int32 iLoopMode = 0;
    ImageResource_t background = 0;
    ImageResource_t foreground = 0;
    CGUINinePatch ninePatch = m_NinePatch;
    // Preset with the present colour, which stays in place when the stream is older than version
    // 7.
    ColorOrProperty_t foregroundColor = GetColorOrProperty(FOREGROUND_COLOR);
    // One reader serves all the layouts; they differ in whether the base class's data comes before
    // or after it.
    const auto readFields = [&]() {
        if (uiVersion >= ORIENTATION_VERSION)
            uiOrientation = pReader->ReadUInt("Orientation");
        fBarX = pReader->ReadFloat("BarX");
        fBarY = pReader->ReadFloat("BarY");
        fBarWidth = pReader->ReadFloat("BarWidth");
        fBarHeight = pReader->ReadFloat("BarHeight");
        iType = pReader->ReadInt("ProgressBarType");
        iLoopMode = pReader->ReadInt("LoopMode");
        background = pReader->ReadImageID("ImageBackground");
        foreground = pReader->ReadImageID("ImageForeground");
        ninePatch.ReadFromStream();
        // In the older layouts the flag comes after the nine-patch borders, where version 7 has
        // the colour, and not at the front.
        if (uiVersion < ORIENTATION_VERSION)
            uiOrientation = pReader->ReadBool("DrawVertical") ? VERTICAL : HORIZONTAL;
        else
            foregroundColor = CGUIControlFrame::ReadColor("ForegroundColor", true);
    };
    // The oldest layout has its own fields first and no group.
    if (uiVersion < PROGRESS_GROUPED_VERSION)
    {
        // The fields are held in locals while the base class reads, so nothing it does to the
        // bar's rectangle can overwrite them.
        readFields();
        CGUIAbstractBar::ReadFromStream();
    }
    else
    {
        CGUIAbstractBar::ReadFromStream();
        pReader->DeleteCommentTag("GUIProgressBar");
        readFields();
        pReader->DeleteCommentTag("/GUIProgressBar");
    }

    // Taken over only after every read is done, in all layouts alike.
    m_uiOrientation = uiOrientation;
    m_fBarX = fBarX;
    m_fBarY = fBarY;
    m_fBarWidth = fBarWidth;
    m_fBarHeight = fBarHeight;
    m_iLoopMode = iLoopMode;
    m_NinePatch = ninePatch;
    SetColorOrProperty(FOREGROUND_COLOR, foregroundColor);
    m_ImageBackground.Set(background);
    m_ImageForeground.Set(foreground);
    // Comes last because it may start the timer, and a tick needs the loop mode and the images in
    // place.
    SetProgressBarType(iType);
}
