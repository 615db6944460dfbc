#include "CGfxEnv.h"

CGfxEnv::CGfxEnv(int iMode, Qo_UInt32 uiColorFormat, int iWidth, int iHeight, int iBufferCount, void** ppBuffers,
                 bool bResizable)
    : m_iMode(iMode), m_uiColorFormat(uiColorFormat), m_iWidth(iWidth), m_iHeight(iHeight),
      m_iBitsPerPixel(static_cast<int>(uiColorFormat >> 24) * 8), m_iBufferCount(iBufferCount),
      m_ppBuffers(ppBuffers), m_bResizable(bResizable)
{
}

CGfxEnv::~CGfxEnv() = default;

int CGfxEnv::GetBytesPerPixel(Qo_UInt32 uiColorFormat)
{
    if (uiColorFormat >= 0x1000000u && uiColorFormat <= 0x1000003u)
    {
        return 1;
    }
    if (uiColorFormat >= 0x2000000u && uiColorFormat <= 0x2000003u)
    {
        return 2;
    }
    if (uiColorFormat == 0x2000004u || uiColorFormat == 0x3000000u || uiColorFormat == 0x3000001u)
    {
        return 3;
    }
    if (uiColorFormat >= 0x4000000u && uiColorFormat <= 0x4000004u)
    {
        return 4;
    }
    return 0;
}
