#include "CGUIVideo.h"

#include "CGUIComponentRegistry.h"
#include "CGUIGeneralResourceManager.h"
#include "CGUIImageData.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGUIVideoDecoderMJPEG.h"
#include "CGfxEnv.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_String.h"
#include "VideoData_t.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr unsigned VIDEO_CLASS_VERSION = 2;
constexpr unsigned VIDEO_OLDEST_VERSION = 1;
// The resource-file handler's read mode.
constexpr int VIDEO_FILE_READ_MODE = 2;
constexpr Qo_UInt32 VIDEO_MISSING_COLOR = 0xFFFF0000;
constexpr Qo_UInt32 VIDEO_TIME_BAR_COLOR = 0xFF888888;
constexpr Qo_UInt32 VIDEO_TIME_BAR_PLAYED_COLOR = 0xFFFF0000;
constexpr Qo_UByte VIDEO_OPAQUE = 255;

CGUIResourceManager* VideoResources()
{
    return Registry()->GetResourceManager();
}

CGUIGeneralResourceManager* VideoGeneralResources()
{
    return Registry()->GetGeneralResourceManager();
}

// The colour format of the screen the frames are shown on; 0 (no frames)
// without a window environment.
Qo_UInt32 VideoScreenFormat()
{
    CGfxWrap* pGfx = Gfx();
    CGfxEnv* pEnv = pGfx != nullptr ? pGfx->GetGfxEnv() : nullptr;
    if (pEnv == nullptr)
        pEnv = Registry()->GetGfxEnv();
    return pEnv != nullptr ? pEnv->GetColorFormat() : 0;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIVideo::CGUIVideo(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, ObjectHandle_t(0))
{
    InitVideo();
}

CGUIVideo::CGUIVideo() : CGUIObject()
{
    InitVideo();
}

void CGUIVideo::InitVideo()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIVideo");
    SetClassTagName(ClassTagName);
    m_iVideoID = 0;
    m_uiStartFrame = 0;
    m_bAutoStart = false;
    m_bLoop = false;
    m_bShowTimeBar = false;
    m_pDecoder = std::make_unique<CGUIVideoDecoderMJPEG>();
    m_FrameImage = 0;
    m_fPosition = 0.0f;
    m_bHoldsVideoID = false;
}

CGUIVideo::~CGUIVideo()
{
    // The resource managers only fail here for tables that shrank under
    // the control; their log lines say so, and a destructor must not throw.
    try
    {
        UnloadVideo();
    }
    catch (...)
    {
    }
    m_pDecoder.reset();
}

// --- the video resource ----------------------------------------------------------------

void CGUIVideo::ReleaseVideoID()
{
    if (m_bHoldsVideoID)
    {
        m_bHoldsVideoID = false;
        VideoGeneralResources()->RemoveObserver(m_iVideoID, this);
        VideoResources()->FreeGeneralResource(m_iVideoID);
    }
    m_iVideoID = 0;
}

void CGUIVideo::ReleaseFrameImage()
{
    const ImageResource_t frameImage = m_FrameImage;
    m_FrameImage = 0;
    VideoResources()->FreeImageResource(frameImage);
}

void CGUIVideo::SetVideoID(Qo_Int32 id)
{
    if (id == m_iVideoID)
        return;
    ReleaseVideoID();
    if (id == 0)
    {
        // Without a video resource nothing may go on showing the old one.
        UnloadVideo();
        return;
    }
    m_iVideoID = id;
    CGUIResourceManager* pResources = VideoResources();
    LoadVideo(pResources->GetGeneralResourcePath(id));
    pResources->RequestGeneralResource(id);
    try
    {
        VideoGeneralResources()->AddObserver(id, this);
    }
    catch (...)
    {
        // An ID beyond the table, whose request was refused as well: the
        // control is left without a video rather than showing the old one.
        UnloadVideo();
        throw;
    }
    m_bHoldsVideoID = true;
}

void CGUIVideo::OnGeneralResourceLoaded()
{
    LoadVideo(VideoResources()->GetGeneralResourcePath(m_iVideoID));
}

void CGUIVideo::SetAutoStart(bool bAutoStart)
{
    if (bAutoStart == m_bAutoStart)
        return;
    m_bAutoStart = bAutoStart;
    if (m_bAutoStart)
        Play();
}

void CGUIVideo::Play()
{
    CGUITimer* pTimer = Timer();
    pTimer->RemoveCallback(this);
    if (m_pVideoData == nullptr)
        return;
    // Fewer than 1000 microseconds per frame give 0, which the timer
    // ignores: such a video stays on its start frame.
    const unsigned uiInterval = m_pVideoData->GetMicrosecondsPerFrame() / 1000;
    if (uiInterval != 0)
        pTimer->AddCallback(uiInterval, this);
}

void CGUIVideo::LoadVideo(const Qo_String& path)
{
    if (path.IsEmpty())
        return;
    m_pVideoData = std::make_unique<VideoData_t>();
    ReleaseFrameImage();

    const CGUIOpenResourceFile file(path, VIDEO_FILE_READ_MODE);
    if (file.Get() == nullptr)
        return;
    // The image that showed the old pixels is gone, so they may go too.
    m_pPixels.reset();
    if (!m_pDecoder->SetData(*m_pVideoData, *file.Get()))
        return;

    const Qo_UInt32 uiFormat = VideoScreenFormat();
    const Qo_UByte ubBytesPerPixel = CGfxEnv::BytesPerPixelOfFormat(uiFormat);
    const Qo_UInt32 uiWidth = m_pVideoData->GetWidth();
    const Qo_UInt32 uiHeight = m_pVideoData->GetHeight();
    // In 64 bits: the product of three 32-bit values must not wrap into a
    // small buffer that the decoder would then overrun.
    const Qo_UInt64 uiBytes = static_cast<Qo_UInt64>(ubBytesPerPixel) * uiWidth * uiHeight;
    if (uiBytes == 0 || uiBytes > SIZE_MAX)
        return;
    // Zeroed, so that a frame that does not decode shows black rather than
    // whatever the memory held.
    m_pPixels.reset(new Qo_UByte[static_cast<size_t>(uiBytes)]());
    CGUIResourceManager* pResources = VideoResources();
    m_FrameImage = pResources->RegisterDynamicImage(m_pPixels.get(), uiWidth, uiHeight, uiFormat, false);
    // The request keeps the entry ours: a memory image that nobody requests
    // is handed to the next caller that registers one.
    pResources->RequestImageResource(m_FrameImage);
    m_pDecoder->SetBytesPerPixel(ubBytesPerPixel);
    m_pDecoder->SetColorFormat(uiFormat);
    ShowFrame(m_uiStartFrame);
}

void CGUIVideo::ShowFrame(Qo_UInt32 uiIndex)
{
    if (m_pVideoData == nullptr || m_pPixels == nullptr || m_pDecoder == nullptr)
        return;
    m_pVideoData->SetCurrentFrame(uiIndex);
    Qo_UInt32 uiOffset = 0;
    Qo_UInt32 uiSize = 0;
    m_pVideoData->GetCurrentFrameChunk(uiOffset, uiSize);
    if (m_pVideoData->GetData() != nullptr)
        m_pDecoder->DecodeFrame(m_pVideoData->GetData() + uiOffset, uiSize, m_pPixels.get());

    // The back end's view of the buffer; the pixels stay ours.
    CGUIImageData frame;
    frame.SetWidth(m_pVideoData->GetWidth());
    frame.SetHeight(m_pVideoData->GetHeight());
    frame.SetFormat(VideoScreenFormat());
    frame.SetData(m_pPixels.get());
    frame.SetDataNotOwned(CGUIImageData::DATA_NOT_OWNED);
    VideoResources()->UpdateDynamicImage(m_FrameImage, frame);
    InvalidateArea();
}

void CGUIVideo::UnloadVideo()
{
    ReleaseVideoID();
    ReleaseFrameImage();
    Timer()->RemoveCallback(this);
    m_pPixels.reset();
    m_pVideoData.reset();
}

// --- playback and drawing --------------------------------------------------------------

void CGUIVideo::DoAnimate(const float& fFactor)
{
    if (m_pDecoder == nullptr || m_pPixels == nullptr || m_pVideoData == nullptr)
        return;
    const Qo_UInt32 uiFrameCount = m_pVideoData->GetFrameCount();
    if (m_fPosition + fFactor < static_cast<float>(uiFrameCount))
    {
        m_fPosition += fFactor;
        ShowFrame(static_cast<Qo_UInt32>(std::floor(m_fPosition)));
        return;
    }
    m_fPosition = 0.0f;
    if (!m_bLoop)
        Timer()->RemoveCallback(this);
    // The run ends (or starts again) on frame 0, so a new Play goes on from
    // frame 1.
    ShowFrame(0);
}

bool CGUIVideo::DoDraw()
{
    CGfxWrap* pGfx = Gfx();
    const CGUIRect area = GetCurrentAbsRect();
    const float fWidth = area.x2 - area.x1;
    const float fHeight = area.y2 - area.y1;
    if (m_FrameImage == 0)
    {
        pGfx->SetForegroundColor(VIDEO_MISSING_COLOR);
        pGfx->Line(CGUIRect(area.x1, area.y1, area.x1 + fWidth, area.y1 + fHeight));
        return true;
    }
    pGfx->BlitImgExt(m_FrameImage, area.x1, area.y1, fWidth, fHeight, true, VIDEO_OPAQUE);
    if (m_bShowTimeBar && m_pVideoData != nullptr)
    {
        const float fTop = area.y1 + fHeight - TIME_BAR_HEIGHT;
        pGfx->SetForegroundColor(VIDEO_TIME_BAR_COLOR);
        pGfx->FilledRect(CGUIRect(area.x1, fTop, area.x1 + fWidth, area.y1 + fHeight));
        const Qo_UInt32 uiCurrent = m_pVideoData->GetCurrentFrame();
        // A current frame other than 0 means a table of at least two frames.
        if (uiCurrent != 0)
        {
            const float fPlayed = static_cast<float>(uiCurrent) /
                                  static_cast<float>(m_pVideoData->GetFrameCount() - 1) * fWidth;
            pGfx->SetForegroundColor(VIDEO_TIME_BAR_PLAYED_COLOR);
            pGfx->FilledRect(CGUIRect(area.x1, fTop, area.x1 + fPlayed, area.y1 + fHeight));
        }
    }
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIVideo::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_VIDEO, VIDEO_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIVideo");
    pWriter->WriteGeneralResourceID(m_iVideoID, "VideoID");
    pWriter->WriteUInt(m_uiStartFrame, "StartFrame");
    pWriter->WriteBool(m_bAutoStart, "AutoStart");
    pWriter->WriteBool(m_bLoop, "Loop");
    pWriter->WriteBool(m_bShowTimeBar, "ShowTimeBar");
    pWriter->WriteCommentTag("/GUIVideo");
    WriteClassFooter(bWriteClassID);
}

void CGUIVideo::ReadFromStream()
{
    UnloadVideo();
    const uint32_t uiVersion = ReadAndCheckClassVersion(VIDEO_CLASS_VERSION, VIDEO_OLDEST_VERSION);
    CGUIObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIVideo");
    const Qo_Int32 iVideoID = pReader->ReadGeneralResourceID("VideoID");
    const Qo_UInt32 uiStartFrame = pReader->ReadUInt("StartFrame");
    const bool bAutoStart = pReader->ReadBool("AutoStart");
    const bool bLoop = pReader->ReadBool("Loop");
    const bool bShowTimeBar = uiVersion >= 2 ? pReader->ReadBool("ShowTimeBar") : m_bShowTimeBar;
    pReader->DeleteCommentTag("/GUIVideo");

    m_uiStartFrame = uiStartFrame;
    m_bAutoStart = bAutoStart;
    m_bLoop = bLoop;
    m_bShowTimeBar = bShowTimeBar;
    SetVideoID(iVideoID);
    if (m_bAutoStart)
        Play();
    InvalidateArea();
}
