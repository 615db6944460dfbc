/*
 * Plays a sequence of images in one image control. A control frame timer paces the animation, and
 * DoAnimate moves the index one step per call, then wraps, turns round or stops at the ends
 * according to the repeat and toggle flags. The constructors start no timer: StartAnimation and
 * SetFrameDelay do, and so does reading from a stream when auto start is set. The stream format
 * has changed over time, so the reader has a branch for each older layout while the writer
 * produces only the newest.
 */
#include "CGUIAnimatedImage.h"

#include "CDataPoolConnector.h"
#include "CGUIControlFrame.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "ControlClassID.h"

#include <cstdint>

namespace
{
// Raise this whenever WriteToStream changes its fields, and give ReadFromStream a branch that
// still reads the previous layout.
constexpr unsigned ANIMATEDIMAGE_CLASS_VERSION = 5;
constexpr unsigned ANIMATEDIMAGE_OLDEST_VERSION = 2;
} // namespace

CGUIAnimatedImage::CGUIAnimatedImage(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, bool bStretch, int iFrameDelay,
                                     const ObjectHandle_t& objectID)
    : CGUIImage(pParent, fX, fY, fWidth, fHeight, 0, bStretch, objectID)
{
    InitAnimatedImage(iFrameDelay);
}

CGUIAnimatedImage::CGUIAnimatedImage(CGUICompositeObject* pParent, const CGUIRect& rect, bool bStretch,
                                     int iFrameDelay, const ObjectHandle_t& objectID)
    : CGUIImage(pParent, rect, 0, bStretch, objectID)
{
    InitAnimatedImage(iFrameDelay);
}

CGUIAnimatedImage::CGUIAnimatedImage() : CGUIImage()
{
    InitAnimatedImage(0);
}

void CGUIAnimatedImage::InitAnimatedImage(int iFrameDelay)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAnimatedImage");
    SetClassTagName(ClassTagName);
    m_bRepeat = true;
    m_bAutoStart = true;
    m_iFrameDelay = iFrameDelay;
    m_bToggle = false;
    m_bForward = true;
}

CGUIAnimatedImage::~CGUIAnimatedImage()
{
    // The timer holds this object as its target, so it must be stopped before the object is gone.
    CGUIControlFrame::StopTimer(this);
}

// --- frames ----------------------------------------------------------------------------

void CGUIAnimatedImage::SetImages(const Qo_TArray<ImageResource_t>& images)
{
    m_Images.SetImages(*this, images);
}

bool CGUIAnimatedImage::SetValue(const CGUIValue& value)
{
    m_Images.SelectValue(*this, value);
    // Observers are told on each call, even if the value selects the image already shown.
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(value, this, 0, 0);
    return true;
}

void CGUIAnimatedImage::SetToggle(bool bToggle)
{
    if (bToggle == m_bToggle)
        return;
    m_bToggle = bToggle;
    // Without toggling nothing would turn a backward run round, so the direction goes back to
    // forward.
    if (!bToggle)
        m_bForward = true;
}

// Restarts the timer whatever its state was, so a positive delay also sets a stopped animation
// going; zero or less leaves it stopped.
void CGUIAnimatedImage::SetFrameDelay(int iFrameDelay)
{
    StopAnimation();
    m_iFrameDelay = iFrameDelay;
    StartAnimation();
}

void CGUIAnimatedImage::StartAnimation()
{
    StopAnimation();
    // A negative delay is no interval either: as unsigned it would make one
    // frame last for weeks.
    if (m_iFrameDelay > 0)
        CGUIControlFrame::StartTimer(this, static_cast<unsigned>(m_iFrameDelay));
}

void CGUIAnimatedImage::StopAnimation()
{
    CGUIControlFrame::StopTimer(this);
}

// Advances by one frame. With 3 images, repeat alone plays 0, 1, 2, 0, 1; repeat with toggle plays
// 0, 1, 2, 1, 0, 1, so an end frame is not shown twice in a row.
void CGUIAnimatedImage::DoAnimate(const float&)
{
    const unsigned uiCount = m_Images.GetCount();
    if (uiCount == 0)
    {
        StopAnimation();
        return;
    }
    // Signed 64-bit, so that a step below index 0 becomes -1 and is caught by the range check
    // instead of wrapping.
    const int64_t iCurrent = m_Images.GetCurrentIndex();
    int64_t iCandidate = m_bForward ? iCurrent + 1 : iCurrent - 1;
    if (iCandidate >= static_cast<int64_t>(uiCount) || iCandidate < 0)
    {
        if (!m_bRepeat)
            StopAnimation();
        else if (m_bToggle)
        {
            // Steps back from the end at once: at index 2 of 3 the candidate 3 becomes 1. With a
            // single image it becomes -1, which the modulo below brings back to 0.
            iCandidate = m_bForward ? iCurrent - 1 : iCurrent + 1;
            m_bForward = !m_bForward;
        }
        else
        {
            m_bForward = true;
            iCandidate = 0;
        }
    }
    // Taken as unsigned 32-bit numbers, as the index is: a run that stops
    // at either end still wraps.
    m_Images.Select(*this, static_cast<Qo_UInt32>(iCandidate) % uiCount);
    InvalidateArea();
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIAnimatedImage::DoDraw()
{
    // Image ID 0 means there is nothing to draw; the call still reports success.
    if (GetImage() != 0)
        CGUIImage::DoDraw();
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIAnimatedImage::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_ANIMATEDIMAGE, ANIMATEDIMAGE_CLASS_VERSION);
    // Writes the CGUIObject part and not the CGUIImage part, because the sequence and blit type
    // below take its place. The field order here must match the version 5 branch of
    // ReadFromStream.
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIAnimatedImage");
    m_Images.WriteToStream();
    pWriter->WriteInt(GetBlitType(), "BlitType");
    pWriter->WriteBool(m_bAutoStart, "AutoStart");
    pWriter->WriteBool(m_bRepeat, "Repeat");
    pWriter->WriteBool(m_bToggle, "Toggle");
    pWriter->WriteInt(m_iFrameDelay, "FrameDelay");
    pWriter->WriteCommentTag("/GUIAnimatedImage");
    WriteClassFooter(bWriteClassID);
}

// Values are read into locals first and applied together at the end. The locals start from the
// current members, so a setting that an old version lacks, such as auto start in version 2, keeps
// its present value.
void CGUIAnimatedImage::ReadFromStream()
{
    StopAnimation();
    m_Images.Release();
    const uint32_t uiVersion = ReadAndCheckClassVersion(ANIMATEDIMAGE_CLASS_VERSION, ANIMATEDIMAGE_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    std::vector<ImageResource_t> ids;
    int iBlitType = GetBlitType();
    bool bAutoStart = m_bAutoStart;
    bool bRepeat = m_bRepeat;
    bool bToggle = m_bToggle;
    int iFrameDelay = m_iFrameDelay;
    if (uiVersion >= 4)
    {
        // Version 4 still carries the whole CGUIImage part; from version 5 on only the CGUIObject
        // part is there and the blit type follows separately.
        if (uiVersion >= 5)
            CGUIObject::ReadFromStream();
        else
            CGUIImage::ReadFromStream();
        pReader->DeleteCommentTag("GUIAnimatedImage");
        ids = CGUIImageSequence::ReadFromStream();
        if (uiVersion >= 5)
            iBlitType = pReader->ReadInt("BlitType");
        bAutoStart = pReader->ReadBool("AutoStart");
        bRepeat = pReader->ReadBool("Repeat");
        bToggle = pReader->ReadBool("Toggle");
        iFrameDelay = pReader->ReadInt("FrameDelay");
        pReader->DeleteCommentTag("/GUIAnimatedImage");
    }
    else if (uiVersion == 3)
    {
        CGUIImage::ReadFromStream();
        pReader->DeleteCommentTag("GUIAnimatedImage");
        ids = CGUIImageSequence::ReadFromStream();
        // Version 3 stores these in another order than version 4 and has no toggle flag, so the
        // reads cannot be shared.
        iFrameDelay = pReader->ReadInt("FrameDelay");
        bRepeat = pReader->ReadBool("Repeat");
        bAutoStart = pReader->ReadBool("AutoStart");
        pReader->DeleteCommentTag("/GUIAnimatedImage");
        bToggle = false;
    }
    else
    {
        // Version 2 has no group of its own and the image block last.
        ids = CGUIImageSequence::ReadFromStream();
        iFrameDelay = pReader->ReadInt("FrameDelay");
        bRepeat = pReader->ReadBool("Repeat");
        CGUIImage::ReadFromStream();
    }
    // Before version 5 the local still holds the blit type from before the read; setting it would
    // undo whatever CGUIImage::ReadFromStream has just loaded.
    if (uiVersion >= 5)
        SetBlitType(iBlitType);
    m_bAutoStart = bAutoStart;
    m_bRepeat = bRepeat;
    // Goes through the setter so that switching toggle off also resets the direction.
    SetToggle(bToggle);
    // Assigned directly because SetFrameDelay would start the timer even with auto start off.
    m_iFrameDelay = iFrameDelay;
    // The index starts again; the display is left until the index moves.
    m_Images.SetCurrentIndex(0);
    m_Images.SetImages(*this, ids);
    if (m_bAutoStart)
        StartAnimation();
}
