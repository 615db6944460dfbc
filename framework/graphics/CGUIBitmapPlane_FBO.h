#ifndef CGUIBITMAPPLANE_FBO_H
#define CGUIBITMAPPLANE_FBO_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIBitmapPlane_GL.h"

// The OpenGL plane that renders into its texture through a frame buffer
// object, so its pixels keep their transparency. A plane whose frame buffer
// is incomplete refuses to become the drawing target.
class CGUIBitmapPlane_FBO : public CGUIBitmapPlane_GL
{
public:
    CGUIBitmapPlane_FBO(const Qo_UInt32& uiPlaneID, CGUIObject* pObject, const float& fWidth,
                        const float& fHeight);
    ~CGUIBitmapPlane_FBO() override;

    bool BeginRendering() override;
    bool EndRendering() override;
    void CreateRenderSurface() override;
    void DestroyRenderSurface();

    GLuint GetFramebuffer() const { return m_uiFramebuffer; }

private:
    GLuint m_uiFramebuffer;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIBITMAPPLANE_FBO_H
