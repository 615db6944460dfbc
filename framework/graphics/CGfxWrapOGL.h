#ifndef CGFXWRAPOGL_H
#define CGFXWRAPOGL_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGfxWrapGL.h"

// The OpenGL back end of the editor's window. It draws into a frame buffer
// object of the window's size that persists between frames, and presents a
// frame by copying it into the window's back buffer and swapping: the
// partial redraw relies on the previous frame's pixels, and a swapped back
// buffer keeps them on no driver for sure. Since the copy is whole, the back
// end is not double-buffered then: an area is drawn once per change. Without
// frame-buffer objects it draws into the back buffer itself, and a change is
// drawn into both buffers.
class CGfxWrapOGL : public CGfxWrapGL
{
public:
    // Creates and registers the back end on the environment's current
    // context; false without an environment or when a back end exists.
    // Throws CGUIException (after the log line) when the driver lacks the
    // functions the back end needs or its shaders cannot be built; nothing
    // stays registered then. The resolver defaults to the context's own.
    static bool CreateInstance(CGfxEnv* pEnv, CGfxWrapGLProcs::Resolver_t pResolver = nullptr);

    ~CGfxWrapOGL() override;

    void SetScreenSize(int iWidth, int iHeight) override;
    void PresentArea(int iPosition) override;
    void ReadTexturePixels(GLuint uiTexture, int iX, int iY, int iWidth, int iHeight,
                           Qo_UByte* pDestination) override;
    GLuint GetScreenFramebuffer() const override;

    // The result of the last PresentArea: true when a frame reached the
    // window.
    bool GetLastPresentResult() const { return m_bLastPresent; }

private:
    CGfxWrapOGL();
    // Makes (or resizes) the screen frame buffer; without the functions it
    // needs, drawing goes to the back buffer.
    void CreateScreenFramebuffer(int iWidth, int iHeight);
    void DestroyScreenFramebuffer();

    GLuint m_uiScreenFramebuffer;
    GLuint m_uiScreenColor;
    GLuint m_uiScreenDepth;
    bool m_bLastPresent;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGFXWRAPOGL_H
