/*
 * Keeps a loaded video's bytes and frame table, bounds-checking frame indices in one place.
 * Whether a block is freed here follows the ownership flag given with it.
 */
#include "VideoData_t.h"

#include "Qo_Memory.h"

VideoData_t::VideoData_t()
    : m_uiWidth(0), m_uiHeight(0), m_ubBytesPerPixel(0), m_uiDataSize(0), m_uiFrameCount(0),
      m_uiMicrosecondsPerFrame(0), m_uiCurrentFrame(0), m_pData(nullptr), m_bOwnsData(true)
{
}

VideoData_t::~VideoData_t()
{
    // Replacing the block with null frees it if the record owns it.
    SetData(nullptr, true);
}

void VideoData_t::SetData(Qo_UByte* pData, bool owns)
{
    // Passing the block already held changes only its ownership; freeing it would leave m_pData
    // dangling.
    if (m_bOwnsData && pData != m_pData)
    {
        Qo_Free(m_pData);
    }
    m_pData = pData;
    m_bOwnsData = owns;
}

void VideoData_t::SetFrameCount(Qo_UInt32 count)
{
    m_FrameTable.assign(count, VideoFrameChunk_t());
    m_uiFrameCount = count;
}

void VideoData_t::SetFrameChunk(Qo_UInt32 index, Qo_UInt32 offset, Qo_UInt32 size)
{
    if (index < m_uiFrameCount)
    {
        m_FrameTable[index].uiOffset = offset;
        m_FrameTable[index].uiSize = size;
    }
}

VideoFrameChunk_t VideoData_t::GetFrameChunk(Qo_UInt32 index) const
{
    return index < m_uiFrameCount ? m_FrameTable[index] : VideoFrameChunk_t();
}

void VideoData_t::SetCurrentFrame(Qo_UInt32 index)
{
    if (index < m_uiFrameCount)
    {
        m_uiCurrentFrame = index;
    }
}

void VideoData_t::GetCurrentFrameChunk(Qo_UInt32& offset, Qo_UInt32& size) const
{
    // Before SetFrameCount the current frame is 0 with no table, so the lookup gives (0, 0).
    const VideoFrameChunk_t chunk = GetFrameChunk(m_uiCurrentFrame);
    offset = chunk.uiOffset;
    size = chunk.uiSize;
}
