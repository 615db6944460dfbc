/*
 * Draws two neighbouring images of a list, scaled and blended by a progress value between 0 and
 * 100, where 0 means rest. Keys and drags call ShowNextImage or ShowPreviousImage, which set
 * direction and starting progress and start the timer. Each tick enters DoAnimate, which moves the
 * progress until EndTransition stops the timer, displays the current image and publishes its
 * index. Forward transitions run the progress down from 100 and backward ones up from 0, so one
 * set of formulas in DoDraw serves both.
 */
#include "CGUIImageStack.h"

#include "CDataPoolConnector.h"
#include "CGUIAnimatedImage.h"
#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Truncate.h"

namespace
{
// Goes up when the written fields change, while IMAGESTACK_OWN_IMAGES_VERSION stays, because it
// marks a fixed boundary between stream layouts.
constexpr unsigned IMAGESTACK_CLASS_VERSION = 3;
// Versions before this one carry the images in an animated image's block.
constexpr unsigned IMAGESTACK_OWN_IMAGES_VERSION = 3;
// Transitions run at this interval, whatever their length.
constexpr unsigned TRANSITION_TICK = 20;
constexpr float FULL_PROGRESS = 100.0f;
} // namespace

CGUIImageStack::CGUIImageStack(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                               const float& fHeight, int iFrameDelay, const ObjectHandle_t& objectID)
    : CGUIImage(pParent, fX, fY, fWidth, fHeight, 0, false, objectID)
{
    InitImageStack(iFrameDelay);
}

CGUIImageStack::CGUIImageStack(CGUICompositeObject* pParent, const CGUIRect& rect, int iFrameDelay,
                               const ObjectHandle_t& objectID)
    : CGUIImage(pParent, rect, 0, false, objectID)
{
    InitImageStack(iFrameDelay);
}

CGUIImageStack::CGUIImageStack() : CGUIImage()
{
    InitImageStack(0);
}

void CGUIImageStack::InitImageStack(int iFrameDelay)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIImageStack");
    SetClassTagName(ClassTagName);
    m_iTransition = TRANSITION_NONE;
    m_fProgress = 0.0f;
    m_iFrameDelay = iFrameDelay;
    m_fMaxScale = 1.0f;
    m_fMinScale = 0.15f;
    m_fStaticScale = 0.5f;
    m_fDragReference = 0.0f;
    SetFocussable(true);
    SetDisabled(false);
    CGUIControlFrame::StopTimer(this);
}

CGUIImageStack::~CGUIImageStack()
{
    // The timer was started with this object's pointer, so its entry has to go before the object
    // does.
    CGUIControlFrame::StopTimer(this);
}

void CGUIImageStack::SetImages(const Qo_TArray<ImageResource_t>& images)
{
    m_Images.SetImages(*this, images);
}

void CGUIImageStack::SetScales(float fMaxScale, float fMinScale, float fStaticScale)
{
    m_fMaxScale = fMaxScale;
    m_fMinScale = fMinScale;
    m_fStaticScale = fStaticScale;
    InvalidateArea();
}

bool CGUIImageStack::SetValue(const CGUIValue& value)
{
    // The index is taken modulo the count, but observers get the value as it came in: with 3
    // images, 7 selects index 1 and 7 is published. They are notified even when the index did not
    // change.
    m_Images.SelectValue(*this, value);
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(value, this, 0, 0);
    return true;
}

// --- transitions -----------------------------------------------------------------------

void CGUIImageStack::StartTransitionTimer()
{
    CGUIControlFrame::StartTimer(this, TRANSITION_TICK);
}

void CGUIImageStack::ShowNextImage()
{
    if (m_Images.GetCount() < 2 || IsAnimating())
        return;
    // Stepping the index and setting full progress belong together. At 100 DoDraw shows the
    // previous image opaque at the static scale and the current one fully transparent, so the
    // image that was in front a moment ago still looks the same and nothing jumps. With 4 images,
    // index 3 steps to 0 and image 3 becomes the previous one.
    m_fProgress = FULL_PROGRESS;
    m_iTransition = TRANSITION_NEXT;
    m_Images.SetCurrentIndex((m_Images.GetCurrentIndex() + 1) % m_Images.GetCount());
    StartTransitionTimer();
}

void CGUIImageStack::ShowPreviousImage()
{
    if (m_Images.GetCount() < 2 || IsAnimating())
        return;
    // The index waits for the end here, because the image coming forward is already the one DoDraw
    // draws as previous, transparent at progress 0.
    m_iTransition = TRANSITION_PREVIOUS;
    m_fProgress = 0.0f;
    StartTransitionTimer();
}

void CGUIImageStack::StartAnimation()
{
    // At rest there is nothing to run; only a transition stopped half way
    // goes on.
    if (m_fProgress != 0.0f && !IsAnimating())
        StartTransitionTimer();
}

void CGUIImageStack::StopAnimation()
{
    // Progress and direction are kept, which is what lets StartAnimation go on from the same
    // place.
    CGUIControlFrame::StopTimer(this);
}

void CGUIImageStack::EndTransition()
{
    // Progress 0 marks the rest state; m_iTransition keeps the last direction. The caller must
    // have set the final index before, since it is displayed and published here.
    m_fProgress = 0.0f;
    StopAnimation();
    m_Images.ShowCurrent(*this);
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(CGUIValue(static_cast<unsigned>(m_Images.GetCurrentIndex())), this, 0,
                                              0);
}

void CGUIImageStack::DoAnimate(const float& fFactor)
{
    // A transition of no length (or a negative one, which would otherwise
    // run away from its end for ever) ends on its first tick.
    float fDelta = m_iFrameDelay > 0 ? fFactor * static_cast<float>(TRANSITION_TICK) * FULL_PROGRESS /
                                           static_cast<float>(m_iFrameDelay)
                                     : FULL_PROGRESS;
    if (m_iTransition == TRANSITION_NEXT)
        fDelta = -fDelta;
    m_fProgress += fDelta;
    if (m_iTransition == TRANSITION_NEXT && m_fProgress <= 0.0f)
        EndTransition();
    else if (m_iTransition == TRANSITION_PREVIOUS && m_fProgress >= FULL_PROGRESS)
    {
        // Index 0 wraps to the last image, since subtracting 1 from the unsigned 0 would give a
        // huge index. The picture does not jump: the previous image at progress 100 is drawn just
        // as the current one is at progress 0.
        const Qo_UInt32 uiCurrent = m_Images.GetCurrentIndex();
        if (uiCurrent > 0)
            m_Images.SetCurrentIndex(uiCurrent - 1);
        else if (m_Images.GetCount() >= 2)
            m_Images.SetCurrentIndex(m_Images.GetCount() - 1);
        EndTransition();
    }
    InvalidateArea();
}

// --- input -----------------------------------------------------------------------------

bool CGUIImageStack::DoKeyDown(const int& iKey, const int&)
{
    if (m_Images.GetCount() < 2 || (iKey != GK_PAGEUP && iKey != GK_PAGEDOWN))
        return false;
    if (iKey == GK_PAGEUP)
        ShowNextImage();
    else
        ShowPreviousImage();
    // A key during a transition leaves the transition but restarts its
    // entry.
    StopAnimation();
    StartTransitionTimer();
    return true;
}

bool CGUIImageStack::DoButtonDown(const float&, const float& fY)
{
    // DoDrag measures from this position, not from the last mouse move.
    m_fDragReference = fY;
    return true;
}

bool CGUIImageStack::DoDrag(const float&, const float&, const float&, const float& fY)
{
    const float fHalf = GetCurrentHeight() / 2;
    if (fY - m_fDragReference > fHalf)
    {
        // The reference moves with each page, so a long drag can turn several: at height 200, a
        // press at y 50 turns a page at 151, and the next one needs y above 251. It moves even
        // when a running transition makes the call below do nothing.
        m_fDragReference = fY;
        ShowPreviousImage();
    }
    else if (m_fDragReference - fY > fHalf)
    {
        m_fDragReference = fY;
        ShowNextImage();
    }
    return true;
}

// --- drawing ---------------------------------------------------------------------------

void CGUIImageStack::DrawScaled(ImageResource_t id, float fScale, float fOffset, Qo_UByte ubAlpha)
{
    const float fW = GetCurrentWidth();
    const float fH = GetCurrentHeight();
    const float fBoxWidth = fW * fScale;
    const float fBoxHeight = fH * fScale;
    // The scaled box is centred in the control and then shifted vertically: at width 200 and scale
    // 0.5 it is 100 wide and starts 50 from the left edge.
    CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgExt(
        id, GetCurrentAbsXPos() + (fW - fBoxWidth) / 2, GetCurrentAbsYPos() + (fH - fBoxHeight) / 2 + fOffset,
        fBoxWidth, fBoxHeight, true, ubAlpha);
}

bool CGUIImageStack::DoDraw()
{
    const unsigned uiCount = m_Images.GetCount();
    if (uiCount == 0)
        return false;
    const Qo_UInt32 uiCurrent = m_Images.GetCurrentIndex();
    // With a single image both indices are 0; at rest the copy behind is drawn with alpha 0.
    const Qo_UInt32 uiPrevious = uiCurrent == 0 ? uiCount - 1 : uiCurrent - 1;
    const float p = m_fProgress;
    const float e = GetCurrentHeight() * 0.25f;
    // Shrinks from a quarter of the height to 0 as the progress grows. At height 200 and progress
    // 50, e is 50 and f is 25, so the previous image is shifted by -25 and the current one by 25.
    const float f = e - p * e / FULL_PROGRESS;
    // The two alphas add up to 255: progress 50 gives 127 for the previous image and 128 for the
    // current one.
    const int a = Qo_TruncateToInt(p) * 255 / 100;
    // Drawn first so that the current image lies over it.
    DrawScaled(m_Images.Get(uiPrevious), m_fMinScale + (m_fStaticScale - m_fMinScale) * p / FULL_PROGRESS, -f,
               static_cast<Qo_UByte>(a));
    DrawScaled(m_Images.Get(uiCurrent), m_fStaticScale + (m_fMaxScale - m_fStaticScale) * p / FULL_PROGRESS, e - f,
               static_cast<Qo_UByte>(255 - a));
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIImageStack::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_IMAGE_STACK, IMAGESTACK_CLASS_VERSION);
    // Writes the object block directly, bypassing CGUIImage; ReadFromStream mirrors this from
    // version 3 on, and the fields below must keep the order in which it reads them. The current
    // index is not written, so a loaded stack starts at image 0.
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIImageStack");
    m_Images.WriteToStream();
    pWriter->WriteInt(m_iFrameDelay, "FrameDelay");
    pWriter->WriteFloat(m_fMaxScale, "MaxScale");
    pWriter->WriteFloat(m_fMinScale, "MinScale");
    pWriter->WriteFloat(m_fStaticScale, "StaticScale");
    pWriter->WriteCommentTag("/GUIImageStack");
    WriteClassFooter(bWriteClassID);
}

void CGUIImageStack::ReadScales()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // All three are read before any is stored, so an exception from the reader leaves the scales
    // as they were.
    const float fMaxScale = pReader->ReadFloat("MaxScale");
    const float fMinScale = pReader->ReadFloat("MinScale");
    const float fStaticScale = pReader->ReadFloat("StaticScale");
    m_fMaxScale = fMaxScale;
    m_fMinScale = fMinScale;
    m_fStaticScale = fStaticScale;
}

void CGUIImageStack::ReadFromStream()
{
    StopAnimation();
    m_Images.Release();
    const uint32_t uiVersion = ReadAndCheckClassVersion(IMAGESTACK_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Index 0 lies within any non-empty list, so the SetImages calls below leave the displayed
    // image alone.
    m_Images.SetCurrentIndex(0);
    if (uiVersion >= IMAGESTACK_OWN_IMAGES_VERSION)
    {
        CGUIObject::ReadFromStream();
        pReader->DeleteCommentTag("GUIImageStack");
        const std::vector<ImageResource_t> ids = CGUIImageSequence::ReadFromStream();
        m_Images.SetImages(*this, ids);
        m_iFrameDelay = pReader->ReadInt("FrameDelay");
        ReadScales();
        pReader->DeleteCommentTag("/GUIImageStack");
    }
    else
    {
        // Older stacks were animated images: their block is read into one
        // and what a stack has of it is taken over. Version 2 follows it
        // with the scales in the stack's group, earlier versions lead with
        // the scales and have no group.
        if (uiVersion < 2)
            ReadScales();
        CGUIAnimatedImage old;
        old.ReadFromStream();
        // Position and size are set together with their current counterparts, which drawing and
        // dragging use.
        m_fXPos = m_fCurrentX = old.GetXPos();
        m_fYPos = m_fCurrentY = old.GetYPos();
        m_fWidth = m_fCurrentWidth = old.GetWidth();
        m_fHeight = m_fCurrentHeight = old.GetHeight();
        MarkGeometryChange();
        SetObjectID(old.GetObjectID());
        m_bFocussable = old.IsFocussable();
        m_bInvisible = old.IsInvisible();
        m_bGrayedOut = old.IsGrayedOut();
        m_bDisabled = old.IsDisabled();
        SetAlpha(old.GetAlpha());
        SetBehaviour(old.GetBehaviour());
        SetLayouter(old.GetLayouter());
        std::vector<ImageResource_t> ids;
        for (unsigned i = 0; i < old.GetNumberOfImages(); ++i)
            ids.push_back(old.GetImage(i));
        m_Images.SetImages(*this, ids);
        m_iFrameDelay = old.GetFrameDelay();
        SetBlitType(STRETCH);
        if (uiVersion == 2)
        {
            pReader->DeleteCommentTag("GUIImageStack");
            ReadScales();
            pReader->DeleteCommentTag("/GUIImageStack");
        }
    }
    // Without this, a transition interrupted by loading would count as stopped half way, and
    // StartAnimation would resume it on the new images.
    m_fProgress = 0.0f;
    StopAnimation();
    InvalidateArea();
}
