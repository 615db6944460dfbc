#ifndef CGFXENV_H
#define CGFXENV_H

#include "Qo_Types.h"

// The window environment: the surface that the graphics back end draws on
// (a window with an OpenGL context, a DIB-like memory surface, or nothing).
// This holds the environment's basic settings; display layers come with the
// window environment itself.
class CGfxEnv
{
public:
    CGfxEnv(int iMode, Qo_UInt32 uiColorFormat, int iWidth, int iHeight, int iBufferCount,
            void** ppBuffers, bool bResizable);
    virtual ~CGfxEnv();

    int GetMode() const { return m_iMode; }
    Qo_UInt32 GetColorFormat() const { return m_uiColorFormat; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetBitsPerPixel() const { return m_iBitsPerPixel; }
    int GetBufferCount() const { return m_iBufferCount; }
    bool IsResizable() const { return m_bResizable; }
    virtual void** GetScreenBuffers() { return m_ppBuffers; }

    // Bytes per pixel of a colour format code; 0 for an unknown code.
    static int GetBytesPerPixel(Qo_UInt32 uiColorFormat);

protected:
    int m_iMode;
    Qo_UInt32 m_uiColorFormat;
    int m_iWidth;
    int m_iHeight;
    int m_iBitsPerPixel;
    int m_iBufferCount;
    void** m_ppBuffers;
    bool m_bResizable;

private:
    CGfxEnv(const CGfxEnv&) = delete;
    CGfxEnv& operator=(const CGfxEnv&) = delete;
};

#endif
