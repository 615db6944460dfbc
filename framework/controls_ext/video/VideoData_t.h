#ifndef VIDEODATA_T_H
#define VIDEODATA_T_H

#include "Qo_Types.h"

#include <vector>

// Where one frame's compressed bytes lie in the video file.
struct VideoFrameChunk_t
{
    Qo_UInt32 uiOffset = 0;
    Qo_UInt32 uiSize = 0;
};

// A loaded video: the file's bytes, the picture size and timing, and the
// table of its frames. A video decoder fills it; the video control owns it.
struct VideoData_t
{
public:
    VideoData_t();
    ~VideoData_t();
    VideoData_t(const VideoData_t&) = delete;
    VideoData_t& operator=(const VideoData_t&) = delete;

    Qo_UInt32 GetWidth() const { return m_uiWidth; }
    void SetWidth(Qo_UInt32 width) { m_uiWidth = width; }
    Qo_UInt32 GetHeight() const { return m_uiHeight; }
    void SetHeight(Qo_UInt32 height) { m_uiHeight = height; }
    Qo_UByte GetBytesPerPixel() const { return m_ubBytesPerPixel; }
    void SetBytesPerPixel(Qo_UByte bytes) { m_ubBytesPerPixel = bytes; }
    Qo_UInt32 GetDataSize() const { return m_uiDataSize; }
    void SetDataSize(Qo_UInt32 size) { m_uiDataSize = size; }
    Qo_UInt32 GetMicrosecondsPerFrame() const { return m_uiMicrosecondsPerFrame; }
    void SetMicrosecondsPerFrame(Qo_UInt32 microseconds) { m_uiMicrosecondsPerFrame = microseconds; }

    const Qo_UByte* GetData() const { return m_pData; }
    // The file's bytes. A block that the record owns is freed with Qo_Free
    // when it is replaced and when the record goes.
    void SetData(Qo_UByte* pData, bool owns);
    bool OwnsData() const { return m_bOwnsData; }

    Qo_UInt32 GetFrameCount() const { return m_uiFrameCount; }
    // A new table of count empty entries in place of the old one.
    void SetFrameCount(Qo_UInt32 count);
    // Ignored for an index beyond the table.
    void SetFrameChunk(Qo_UInt32 index, Qo_UInt32 offset, Qo_UInt32 size);
    Qo_UInt32 GetCurrentFrame() const { return m_uiCurrentFrame; }
    // Ignored for an index beyond the table, so the current frame always
    // names an entry while there is one.
    void SetCurrentFrame(Qo_UInt32 index);
    // The current frame's entry; (0, 0) without a table.
    void GetCurrentFrameChunk(Qo_UInt32& offset, Qo_UInt32& size) const;

private:
    // The entry of a frame; an empty one for an index beyond the table.
    VideoFrameChunk_t GetFrameChunk(Qo_UInt32 index) const;

    Qo_UInt32 m_uiWidth;
    Qo_UInt32 m_uiHeight;
    Qo_UByte m_ubBytesPerPixel;
    Qo_UInt32 m_uiDataSize;
    Qo_UInt32 m_uiFrameCount;
    Qo_UInt32 m_uiMicrosecondsPerFrame;
    Qo_UInt32 m_uiCurrentFrame;
    std::vector<VideoFrameChunk_t> m_FrameTable;
    Qo_UByte* m_pData;
    bool m_bOwnsData;
};

#endif
