/*
 * Gives an OpenGL plane a frame buffer object with the plane's texture as its colour attachment.
 * The constructor builds it, and BeginRendering and EndRendering then only switch the binding, so
 * nothing is copied between screen and texture. The completeness flag set during creation decides
 * whether BeginRendering accepts the plane. Creation and destruction may happen while another
 * target is bound, so both look up the current binding and put it back.
 */
#include "CGUIBitmapPlane_FBO.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIComponentRegistry.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CGfxWrapGL.h"

namespace
{
GLuint BoundFramebuffer()
{
    GLint iBound = 0;
    // OpenGL writes a signed value here, hence the GLint and the cast.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &iBound);
    return static_cast<GLuint>(iBound);
}
}

CGUIBitmapPlane_FBO::CGUIBitmapPlane_FBO(const Qo_UInt32& uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                         const float& fHeight)
    : CGUIBitmapPlane_GL(uiPlaneID, pObject, fWidth, fHeight), m_uiFramebuffer(0)
{
    CreateRenderSurface();
}

CGUIBitmapPlane_FBO::~CGUIBitmapPlane_FBO()
{
    // Runs before the base destructor deletes the texture, so the frame buffer goes while its
    // attachment still exists.
    DestroyRenderSurface();
}

void CGUIBitmapPlane_FBO::CreateRenderSurface()
{
    // A second call keeps the existing texture and its pixels; DestroyRenderSurface must come
    // first to build the surface anew.
    if (m_uiFramebuffer != 0)
        return;
    const CGfxWrapGLProcs& gl = CGfxWrapGLProcs::Get();
    AllocateTexture();
    // Sampling a texture while it is being rendered into is undefined in OpenGL, so it does not
    // stay bound after its allocation.
    GfxWrap()->BindTexture(0);
    // A plane may be made while another target is drawn into; that target
    // stays bound afterwards.
    const GLuint uiPrevious = BoundFramebuffer();
    gl.GenFramebuffers(1, &m_uiFramebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER_EXT, m_uiFramebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, m_uiTexture, 0);
    switch (gl.CheckFramebufferStatus(GL_FRAMEBUFFER_EXT))
    {
    case GL_FRAMEBUFFER_COMPLETE_EXT:
        m_bRenderSurfaceComplete = true;
        break;
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT_EXT:
        LogError("CGUIBitmapPlane_FBO::CreateRenderSurface: GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT.\n");
        break;
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT_EXT:
        LogError("CGUIBitmapPlane_FBO::CreateRenderSurface: GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT.\n");
        break;
    case GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER_EXT:
        LogError("CGUIBitmapPlane_FBO::CreateRenderSurface: GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER.\n");
        break;
    case GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER_EXT:
        LogError("CGUIBitmapPlane_FBO::CreateRenderSurface: GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER.\n");
        break;
    case GL_FRAMEBUFFER_UNSUPPORTED_EXT:
        LogError("CGUIBitmapPlane_FBO::CreateRenderSurface: GL_FRAMEBUFFER_UNSUPPORTED.\n");
        break;
    // Other statuses are not logged, but the flag stays false and BeginRendering still refuses.
    default:
        break;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER_EXT, uiPrevious);
}

void CGUIBitmapPlane_FBO::DestroyRenderSurface()
{
    if (m_uiFramebuffer == 0)
        return;
    const CGfxWrapGLProcs& gl = CGfxWrapGLProcs::Get();
    const GLuint uiPrevious = BoundFramebuffer();
    // Deleting the bound frame buffer would make OpenGL fall back to binding 0, which need not be
    // the back end's screen frame buffer, so another one is bound first.
    gl.BindFramebuffer(GL_FRAMEBUFFER_EXT,
                       uiPrevious == m_uiFramebuffer ? GfxWrap()->GetScreenFramebuffer() : uiPrevious);
    gl.DeleteFramebuffers(1, &m_uiFramebuffer);
    // 0 makes a second call return early and lets CreateRenderSurface build again.
    m_uiFramebuffer = 0;
    m_bRenderSurfaceComplete = false;
}

bool CGUIBitmapPlane_FBO::BeginRendering()
{
    // The binding is left alone on failure, so a caller that ignores the result goes on drawing
    // into the previous target.
    if (!m_bRenderSurfaceComplete)
        return false;
    CGfxWrapGLProcs::Get().BindFramebuffer(GL_FRAMEBUFFER_EXT, m_uiFramebuffer);
    return true;
}

bool CGUIBitmapPlane_FBO::EndRendering()
{
    // Returns to the screen, not to the target that was bound before BeginRendering; an outer
    // plane has to be activated again.
    CGfxWrapGLProcs::Get().BindFramebuffer(GL_FRAMEBUFFER_EXT, GfxWrap()->GetScreenFramebuffer());
    return true;
}

#endif // VELTRA_PLAYER_BUILD
