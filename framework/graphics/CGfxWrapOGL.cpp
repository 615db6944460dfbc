#include "CGfxWrapOGL.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "Qo_GLProcAddress.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
}

CGfxWrapOGL::CGfxWrapOGL() : m_uiScreenFramebuffer(0), m_uiScreenColor(0), m_uiScreenDepth(0), m_bLastPresent(false)
{
}

CGfxWrapOGL::~CGfxWrapOGL()
{
    DeleteAllBitmapPlanes();
    DestroyScreenFramebuffer();
}

bool CGfxWrapOGL::CreateInstance(CGfxEnv* pEnv, CGfxWrapGLProcs::Resolver_t pResolver)
{
    if (pEnv == nullptr)
    {
        LogError("CGfxWrapOGL::CreateInstance: there is no GfxEnv initialized\n");
        return false;
    }
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasGfxWrap())
        return false;
    // Owned here until the set-up succeeded: a failing step deletes it,
    // which also clears its registration.
    std::unique_ptr<CGfxWrapOGL> pWrap(new CGfxWrapOGL());
    pWrap->SetGfxEnv(pEnv);
    pWrap->m_Name = "OpenGL";
    pEnv->SetGfxWrap(pWrap.get());

    glShadeModel(GL_SMOOTH);
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glReadBuffer(GL_BACK);
    glDrawBuffer(GL_BACK);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();

    pWrap->InitGLProcs(pResolver != nullptr ? pResolver : &Qo_GLGetProcAddress);
    // Colour blends by the source's alpha. The target's alpha only gains
    // coverage: a translucent drawing into an opaque plane leaves it opaque,
    // so the plane shows as the same drawing made directly on the screen.
    CGfxWrapGLProcs::Get().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Drawing with no program or buffer 0 would show nothing and hide why.
    if (!pWrap->InitShaderProgram())
        throw CGUIException();
    const int iWidth = static_cast<int>(pEnv->GetWindowWidth());
    const int iHeight = static_cast<int>(pEnv->GetWindowHeight());
    pWrap->CreateScreenFramebuffer(iWidth, iHeight);
    pWrap->SetScreenSize(iWidth, iHeight);
    pRegistry->SetGfxWrap(pWrap.release());
    return true;
}

void CGfxWrapOGL::CreateScreenFramebuffer(int iWidth, int iHeight)
{
    const CGfxWrapGLProcs& gl = CGfxWrapGLProcs::Get();
    if (!gl.HasScreenFramebuffer() || iWidth <= 0 || iHeight <= 0)
        return;
    if (m_uiScreenFramebuffer == 0)
    {
        gl.GenFramebuffers(1, &m_uiScreenFramebuffer);
        gl.GenRenderbuffers(1, &m_uiScreenColor);
        gl.GenRenderbuffers(1, &m_uiScreenDepth);
    }
    gl.BindRenderbuffer(GL_RENDERBUFFER_EXT, m_uiScreenColor);
    gl.RenderbufferStorage(GL_RENDERBUFFER_EXT, GL_RGBA8, iWidth, iHeight);
    gl.BindRenderbuffer(GL_RENDERBUFFER_EXT, m_uiScreenDepth);
    gl.RenderbufferStorage(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT24, iWidth, iHeight);
    gl.BindRenderbuffer(GL_RENDERBUFFER_EXT, 0);
    gl.BindFramebuffer(GL_FRAMEBUFFER_EXT, m_uiScreenFramebuffer);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_RENDERBUFFER_EXT, m_uiScreenColor);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, m_uiScreenDepth);
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER_EXT) != GL_FRAMEBUFFER_COMPLETE_EXT)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "INFO: ", "CGfxWrapOGL::CreateScreenFramebuffer: drawing into the back buffer.\n", "", "");
        DestroyScreenFramebuffer();
        return;
    }
    // The frame buffer keeps every pixel drawn and is copied whole into the
    // window at each present: an area drawn once is on the screen for good,
    // and a cycle without a change draws nothing (a swapped back buffer
    // would need the previous cycle's areas again).
    m_bDoubleBuffered = false;
    // A new frame starts transparent black, as the window's buffer does.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (m_bScissorEnabled)
        glEnable(GL_SCISSOR_TEST);
}

void CGfxWrapOGL::DestroyScreenFramebuffer()
{
    const CGfxWrapGLProcs& gl = CGfxWrapGLProcs::Get();
    if (m_uiScreenFramebuffer == 0 || gl.DeleteFramebuffers == nullptr)
        return;
    gl.BindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
    gl.DeleteFramebuffers(1, &m_uiScreenFramebuffer);
    gl.DeleteRenderbuffers(1, &m_uiScreenColor);
    gl.DeleteRenderbuffers(1, &m_uiScreenDepth);
    m_uiScreenFramebuffer = m_uiScreenColor = m_uiScreenDepth = 0;
    // Drawing goes to the swapped back buffer again.
    m_bDoubleBuffered = true;
}

GLuint CGfxWrapOGL::GetScreenFramebuffer() const
{
    return m_uiScreenFramebuffer;
}

void CGfxWrapOGL::SetScreenSize(int iWidth, int iHeight)
{
    if (m_uiScreenFramebuffer != 0 &&
        (static_cast<Qo_UInt32>(iWidth) != m_uiPhysicalWidth || static_cast<Qo_UInt32>(iHeight) != m_uiPhysicalHeight))
    {
        CreateScreenFramebuffer(iWidth, iHeight);
        // Drawing into a plane goes on there.
        if (GetActiveBitmapPlane() != 0)
            GetBitmapPlane(GetActiveBitmapPlane())->BeginRendering();
    }
    CGfxWrapGL::SetScreenSize(iWidth, iHeight);
}

void CGfxWrapOGL::PresentArea(int iPosition)
{
    if (iPosition == 1 || iPosition == 2)
    {
        m_bLastPresent = false;
        return;
    }
    SetScissor(false, 0, 0, 0, 0);
    const CGfxWrapGLProcs& gl = CGfxWrapGLProcs::Get();
    if (m_uiScreenFramebuffer != 0)
    {
        const GLint iWidth = static_cast<GLint>(m_uiPhysicalWidth), iHeight = static_cast<GLint>(m_uiPhysicalHeight);
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER_EXT, m_uiScreenFramebuffer);
        gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER_EXT, 0);
        gl.BlitFramebuffer(0, 0, iWidth, iHeight, 0, 0, iWidth, iHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        gl.BindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
    }
    m_bLastPresent = m_pEnv != nullptr && m_pEnv->Present();
    if (m_uiScreenFramebuffer != 0)
        gl.BindFramebuffer(GL_FRAMEBUFFER_EXT, m_uiScreenFramebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    m_fDepthCounter = 0.0f;
}

void CGfxWrapOGL::ReadTexturePixels(GLuint uiTexture, int iX, int iY, int iWidth, int iHeight,
                                    Qo_UByte* pDestination)
{
    if (pDestination == nullptr || iWidth <= 0 || iHeight <= 0)
        return;
    const CGfxWrapGLProcs& gl = CGfxWrapGLProcs::Get();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (m_bFramebuffers)
    {
        GLint iSaved = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING_EXT, &iSaved);
        GLuint uiFramebuffer = 0;
        gl.GenFramebuffers(1, &uiFramebuffer);
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER_EXT, uiFramebuffer);
        gl.FramebufferTexture2D(GL_READ_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, uiTexture, 0);
        glReadPixels(iX, iY, iWidth, iHeight, GL_RGBA, GL_UNSIGNED_BYTE, pDestination);
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER_EXT, static_cast<GLuint>(iSaved));
        gl.DeleteFramebuffers(1, &uiFramebuffer);
        return;
    }
    // Without frame buffers the whole texture is fetched and the rectangle
    // cut out of it.
    BindTexture(uiTexture);
    GLint iTexWidth = 0, iTexHeight = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &iTexWidth);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &iTexHeight);
    if (iX < 0 || iY < 0 || iX + iWidth > iTexWidth || iY + iHeight > iTexHeight)
        return;
    std::vector<Qo_UByte> texture(static_cast<size_t>(iTexWidth) * static_cast<size_t>(iTexHeight) * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.data());
    for (int y = 0; y < iHeight; ++y)
        std::memcpy(pDestination + static_cast<size_t>(y) * iWidth * 4,
                    texture.data() + (static_cast<size_t>(iY + y) * iTexWidth + iX) * 4,
                    static_cast<size_t>(iWidth) * 4);
}

#endif // VELTRA_PLAYER_BUILD
