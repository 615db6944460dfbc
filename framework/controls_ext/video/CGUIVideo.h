#ifndef CGUIVIDEO_H
#define CGUIVIDEO_H

#include "CGUIGeneralResourceObserver.h"
#include "CGUIObject.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

#include <memory>

class CGUIVideoDecoder;
class Qo_String;
struct VideoData_t;

// Plays a motion-JPEG AVI video that is a general resource of the project.
// The file is indexed once; one frame at a time is decoded into a pixel
// buffer of the screen's colour format, which is registered as a dynamic
// image and stretched over the control. The timer steps through the frames
// at the video's own frame rate, once or in a loop; an optional time bar
// along the bottom edge shows the progress. When the general resource is
// loaded again (another path, another resource set) the video is reloaded.
class CGUIVideo : public CGUIObject, public CGUIGeneralResourceObserver
{
public:
    // The height of the time bar along the bottom edge.
    static constexpr float TIME_BAR_HEIGHT = 10.0f;

    // Object ID 0, no video.
    CGUIVideo(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
              const float& fHeight);
    // For streaming.
    CGUIVideo();
    // Gives back the video, its requests and its timer entry.
    ~CGUIVideo() override;

    // Versions 1 and 2. What the control held is given back first; a
    // non-zero VideoID is loaded and observed, and with AutoStart it plays.
    void ReadFromStream() override;
    // Version 2.
    void WriteToStream(const bool& bWriteClassID) override;
    // The current frame stretched over the control, with the time bar;
    // without a frame image a red diagonal.
    bool DoDraw() override;
    // One step of playback: the step factor (elapsed intervals) moves the
    // position, so a late call skips frames.
    void DoAnimate(const float& fFactor) override;
    // The observed resource was loaded: the video is read again from its
    // path.
    void OnGeneralResourceLoaded() override;

    // Stops observing and frees the old ID, then loads, requests and
    // observes the new one. ID 0 gives the video back. An ID beyond the
    // general-resource table throws CGUIException after the manager's log
    // line; the control is then left without a video resource.
    void SetVideoID(Qo_Int32 id);
    Qo_Int32 GetVideoID() const { return m_iVideoID; }
    void SetStartFrame(Qo_UInt32 uiFrame) { m_uiStartFrame = uiFrame; }
    Qo_UInt32 GetStartFrame() const { return m_uiStartFrame; }
    // Switching it on starts playback.
    void SetAutoStart(bool bAutoStart);
    bool GetAutoStart() const { return m_bAutoStart; }
    void SetLoop(bool bLoop) { m_bLoop = bLoop; }
    bool GetLoop() const { return m_bLoop; }
    void SetShowTimeBar(bool bShow) { m_bShowTimeBar = bShow; }
    bool GetShowTimeBar() const { return m_bShowTimeBar; }

    // (Re)registers with the timer at the video's microseconds per frame
    // divided by 1000 (whole milliseconds); nothing without video data or
    // for an interval of 0.
    void Play();
    // Reads and indexes the file and shows StartFrame. An empty path changes
    // nothing; a file that cannot be opened or is refused leaves no frame
    // image. A running timer entry and the position stay.
    void LoadVideo(const Qo_String& path);
    // Decodes the frame (the current one stays for an index beyond the
    // table) and tells the back end that the image changed.
    void ShowFrame(Qo_UInt32 uiIndex);
    // Gives back the resource and image requests, the timer entry, the
    // pixels and the video data; the position stays.
    void UnloadVideo();

    // 0 while no frame image is registered.
    ImageResource_t GetFrameImage() const { return m_FrameImage; }
    // Null while no video is loaded.
    const VideoData_t* GetVideoData() const { return m_pVideoData.get(); }
    float GetPosition() const { return m_fPosition; }

private:
    void InitVideo();
    // Stops observing the current ID and frees its request.
    void ReleaseVideoID();
    // Frees the frame image's request; no frame image afterwards.
    void ReleaseFrameImage();

    Qo_Int32 m_iVideoID;
    Qo_UInt32 m_uiStartFrame;
    bool m_bAutoStart;
    bool m_bLoop;
    bool m_bShowTimeBar;
    std::unique_ptr<VideoData_t> m_pVideoData;
    std::unique_ptr<CGUIVideoDecoder> m_pDecoder;
    std::unique_ptr<Qo_UByte[]> m_pPixels;
    ImageResource_t m_FrameImage;
    float m_fPosition;
    // Set once the ID is observed and requested, so that only what was
    // taken is given back.
    bool m_bHoldsVideoID;
};

#endif // CGUIVIDEO_H
