/*
 * Draws a plane's texture as a quad and, without a frame buffer, fills that texture by way of the
 * back buffer. The constructor picks the texture size and sets the texture scale to the part the
 * plane covers; CreateRenderSurface then gives the texture its storage. Size changes rebuild the
 * corner positions, which DoDraw combines with the stored offset, distance and rotation and the
 * object's current place. BeginRendering puts the old pixels on the target, drawing goes over
 * them, and EndRendering copies the result back. DoDraw restores the matrices and the matrix mode
 * it found.
 */
#include "CGUIBitmapPlane_GL.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGfxWrapGL.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Negative sizes are raised to 0 before the cast, since converting a negative float to an unsigned
// integer is undefined. Fractions round up, so that a width of 300.2 asks for at least 301 texels.
CGUIBitmapPlane_GL::CGUIBitmapPlane_GL(const Qo_UInt32& uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                       const float& fHeight)
    : CGUIBitmapPlane(uiPlaneID, pObject, fWidth, fHeight),
      // Only the OpenGL back end makes these planes, and it is the
      // registered one while it does.
      m_pGfx(static_cast<CGfxWrapGL*>(CGUIComponentRegistry::GetInstance()->GetGfxWrap())),
      m_bRenderSurfaceComplete(false), m_uiTexture(0),
      m_uiTextureWidth(CGfxWrapGL::TextureSize(static_cast<Qo_UInt32>(std::ceil(std::max(0.0f, fWidth))))),
      m_uiTextureHeight(CGfxWrapGL::TextureSize(static_cast<Qo_UInt32>(std::ceil(std::max(0.0f, fHeight))))),
      m_uiCornerCount(8), m_afCorners{}, m_uiCornerColorCount(0), m_fDepthCounter(0.0f), m_ubPlaneAlpha(255)
{
    m_uiTexture = GfxWrap()->GenTexture();
    m_uiColorFormat = GfxWrap()->GetImageColorFormat();
    // Four bytes for RGBA, the same factor that ReadPixels uses for its size check.
    m_ubBytesPerPixel = 4;
    // A plane 300 wide in a texture of 512 gets a u scale of about 0.586, so its right edge stops
    // where its pixels end.
    SetTexCoordScale(fWidth / static_cast<float>(m_uiTextureWidth), fHeight / static_cast<float>(m_uiTextureHeight));
    // Again, now through this class's setters.
    SetDefaultTexCoords();
    UpdateCorners();
}

CGUIBitmapPlane_GL::~CGUIBitmapPlane_GL()
{
    // The back end deletes its planes while it can still delete textures.
    if (m_uiTexture != 0)
        m_pGfx->DeleteTexture(m_uiTexture);
}

// Positions are relative to the plane's centre with y pointing up, in the corner order of the
// texture coordinates. A plane of 200 by 100 runs from (-100, 50) at the top left to (100, -50) at
// the bottom right.
void CGUIBitmapPlane_GL::UpdateCorners()
{
    const float fHalfW = m_fWidth / 2.0f, fHalfH = m_fHeight / 2.0f;
    const float afCorners[8] = {-fHalfW, fHalfH, -fHalfW, -fHalfH, fHalfW, -fHalfH, fHalfW, fHalfH};
    std::memcpy(m_afCorners, afCorners, sizeof(afCorners));
}

void CGUIBitmapPlane_GL::SetWidth(const float& fWidth, const bool& bKeepPosition)
{
    // The base stores the new width first because UpdateCorners reads it. The texture keeps its
    // size, so the existing pixels are stretched until the plane is rendered again.
    CGUIBitmapPlane::SetWidth(fWidth, bKeepPosition);
    UpdateCorners();
}

void CGUIBitmapPlane_GL::SetHeight(const float& fHeight, const bool& bKeepPosition)
{
    CGUIBitmapPlane::SetHeight(fHeight, bKeepPosition);
    UpdateCorners();
}

// The flip comes before the scaling: with a v scale of 0.5, v = 0 is stored as 0.5, the top of the
// used rows, and v = 1 as 0. The getters undo the scale first and the flip second.
void CGUIBitmapPlane_GL::SetTexCoordY0(const float& fValue) { CGUIBitmapPlane::SetTexCoordY0(1.0f - fValue); }
float CGUIBitmapPlane_GL::GetTexCoordY0() { return 1.0f - CGUIBitmapPlane::GetTexCoordY0(); }
void CGUIBitmapPlane_GL::SetTexCoordY1(const float& fValue) { CGUIBitmapPlane::SetTexCoordY1(1.0f - fValue); }
float CGUIBitmapPlane_GL::GetTexCoordY1() { return 1.0f - CGUIBitmapPlane::GetTexCoordY1(); }
void CGUIBitmapPlane_GL::SetTexCoordY2(const float& fValue) { CGUIBitmapPlane::SetTexCoordY2(1.0f - fValue); }
float CGUIBitmapPlane_GL::GetTexCoordY2() { return 1.0f - CGUIBitmapPlane::GetTexCoordY2(); }
void CGUIBitmapPlane_GL::SetTexCoordY3(const float& fValue) { CGUIBitmapPlane::SetTexCoordY3(1.0f - fValue); }
float CGUIBitmapPlane_GL::GetTexCoordY3() { return 1.0f - CGUIBitmapPlane::GetTexCoordY3(); }

float CGUIBitmapPlane_GL::GetFocalLength()
{
    const float fLength = CGUIBitmapPlane::GetFocalLength();
    CGfxWrapGL* pGfx = GfxWrap();
    const float fWidth = static_cast<float>(pGfx->GetVirtualScreenWidth());
    const float fHeight = static_cast<float>(pGfx->GetVirtualScreenHeight());
    if (fWidth == 0.0f || fHeight == 0.0f)
        return fLength;
    // Dividing by the aspect ratio replaces the width in the base formula by the height. A target
    // of 1000 by 500 at 50 degrees gives 1072 / 2, about 536.
    return fLength / (fWidth / fHeight);
}

void CGUIBitmapPlane_GL::SetCornerAlpha(const Qo_UByte& ubAlpha0, const Qo_UByte& ubAlpha1, const Qo_UByte& ubAlpha2,
                                        const Qo_UByte& ubAlpha3)
{
    m_ubPlaneAlpha = ubAlpha0;
    if (m_pCornerColors == nullptr)
    {
        m_uiCornerColorCount = 16;
        m_pCornerColors.reset(new Qo_UByte[16]);
        std::memset(m_pCornerColors.get(), 255, 16);
    }
    const Qo_UByte aubAlpha[4] = {ubAlpha0, ubAlpha1, ubAlpha2, ubAlpha3};
    // Alpha is the last byte of each RGBA corner, at 3, 7, 11 and 15; the colour bytes stay 255.
    for (int i = 0; i < 4; ++i)
        m_pCornerColors[4 * i + 3] = aubAlpha[i];
}

void CGUIBitmapPlane_GL::DoDraw()
{
    CGfxWrapGL* pGfx = GfxWrap();
    const float fTargetW = static_cast<float>(pGfx->GetVirtualScreenWidth());
    const float fTargetH = static_cast<float>(pGfx->GetVirtualScreenHeight());
    const float fObjX = m_pObject != nullptr ? m_pObject->GetAbsXPos() : 0.0f;
    const float fObjY = m_pObject != nullptr ? m_pObject->GetAbsYPos() : 0.0f;
    const float fObjW = ObjectWidth(), fObjH = ObjectHeight();

    const Qo_UInt32 uiMode = pGfx->GetMatrixMode();
    pGfx->SetMatrixMode(0);
    pGfx->PushMatrix();
    pGfx->LoadIdentity();
    // The object's centre measured from the target's centre, cut to whole pixels towards zero: an
    // object at 100 and 51 wide on a target of 800 gives -274.5, hence -274. The y value is
    // negated because OpenGL's y axis points up.
    float fC = static_cast<float>(static_cast<int>(fObjX + fObjW / 2.0f - fTargetW / 2.0f));
    float fD = -static_cast<float>(static_cast<int>(fObjY + fObjH / 2.0f - fTargetH / 2.0f));
    float fSx = 1.0f, fSy = 1.0f;
    // A plane larger than the target is shrunk to it and stays centred.
    if (m_fWidth > fTargetW && m_fWidth > 0.0f)
    {
        fC -= (m_fWidth - fTargetW) / 2.0f;
        fSx = fTargetW / m_fWidth;
    }
    if (m_fHeight > fTargetH && m_fHeight > 0.0f)
    {
        fD -= (m_fHeight - fTargetH) / 2.0f;
        fSy = fTargetH / m_fHeight;
    }
    pGfx->Perspective(m_fFieldOfView, fTargetH != 0.0f ? fTargetW / fTargetH : 1.0f, 1.0f, 32000.0f);
    // An object that grew from 100 to 150 since the plane was last sized stretches the plane by
    // 1.5. A recorded size of 0 skips the factor, as it cannot be a divisor.
    if (m_bFollowsObjectSize)
    {
        if (m_fObjectWidthAtSizing != 0.0f)
            fSx *= fObjW / m_fObjectWidthAtSizing;
        if (m_fObjectHeightAtSizing != 0.0f)
            fSy *= fObjH / m_fObjectHeightAtSizing;
    }

    pGfx->SetMatrixMode(1);
    pGfx->PushMatrix();
    pGfx->LoadIdentity();
    // The distance is 0 until SetPosition has run, which puts an unrotated plane nearer than the
    // near limit of 1, where it is clipped.
    float fZ = -m_fDistance;
    if (m_bDepthSorted)
    {
        glEnable(GL_DEPTH_TEST);
        const Qo_UInt32 uiActive = pGfx->GetActiveBitmapPlane();
        CGUIBitmapPlane* pTarget = uiActive != 0 ? pGfx->GetBitmapPlane(uiActive) : nullptr;
        // Each target counts for itself: the plane being rendered into, or the back end when the
        // target is the screen. The reference is needed so that the increment below lasts beyond
        // this call.
        float& fCounter = (pTarget != nullptr && pTarget->GetPlaneID() != 0)
                              ? static_cast<CGUIBitmapPlane_GL*>(pTarget)->DepthCounter()
                              : pGfx->DepthCounter();
        // Each sorted plane comes one unit nearer than the one before, for example -536 and then
        // -535, so that at equal distances the later one wins the depth test.
        fZ += fCounter;
        fCounter += 1.0f;
    }
    pGfx->Translate(m_fX, -m_fY, fZ);
    pGfx->Rotate(m_fRotationX, 1.0f, 0.0f, 0.0f);
    pGfx->Rotate(m_fRotationY, 0.0f, -1.0f, 0.0f);
    pGfx->Rotate(m_fRotationZ, 0.0f, 0.0f, -1.0f);
    pGfx->Scale(fSx, fSy, 1.0f);

    // The vertices come from this plane's own arrays.
    pGfx->BindBuffer(0);
    pGfx->SetAttributeArrays(true, true);
    pGfx->SetShaderColor(1.0f, 1.0f, 1.0f, 1.0f);
    pGfx->SetTextureActive(true);
    pGfx->EnableBlending();
    if (m_ubPlaneAlpha == 255)
    {
        pGfx->SetMixWithColor(false);
    }
    else
    {
        pGfx->SetMixWithColor(true);
        // White leaves the texture's colours alone and only fades them: an alpha of 128 becomes
        // about 0.5.
        pGfx->SetShaderColor(1.0f, 1.0f, 1.0f, m_ubPlaneAlpha / 255.0f);
    }
    const CGfxWrapGLProcs& gl = CGfxWrapGLProcs::Get();
    // With no buffer bound these are plain memory addresses, read during glDrawArrays; both arrays
    // must hold four pairs in the same corner order.
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, m_afCorners);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, m_pTexCoords.get());
    pGfx->BindTexture(m_uiTexture);
    pGfx->Translate(fC, fD, 0.0f);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);

    // Each stack is popped in the mode in which it was pushed; a missing pop would leave this
    // plane's transform on later drawing.
    pGfx->SetMatrixMode(0);
    pGfx->PopMatrix();
    pGfx->SetMatrixMode(1);
    pGfx->PopMatrix();
    pGfx->SetMatrixMode(uiMode);
    // Later primitives draw in the foreground colour again.
    const Qo_UInt32 uiColor = pGfx->GetForegroundColor();
    // The colour is packed as alpha, red, green, blue from the highest byte down: 0x80FF0000 is
    // red at about half opacity.
    pGfx->SetShaderColor((uiColor >> 16 & 0xFF) / 255.0f, (uiColor >> 8 & 0xFF) / 255.0f, (uiColor & 0xFF) / 255.0f,
                         (uiColor >> 24) / 255.0f);
}

void CGUIBitmapPlane_GL::ReadPixels(PixelBuffer_t& buffer)
{
    const int iWidth = std::max(0, static_cast<int>(m_fWidth));
    const int iHeight = std::max(0, static_cast<int>(m_fHeight));
    // The record may have been made for another size; nothing is written
    // past its end.
    if (static_cast<Qo_UInt64>(iWidth) * static_cast<Qo_UInt64>(iHeight) * 4 > buffer.uiSize || iWidth == 0 ||
        iHeight == 0)
        return;
    GfxWrap()->ReadTexturePixels(m_uiTexture, 0, 0, iWidth, iHeight, buffer.pData.get());
}

void CGUIBitmapPlane_GL::Clear(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                               const Qo_UByte& ubAlpha)
{
    CGfxWrapGL* pGfx = GfxWrap();
    const Qo_UInt32 uiPrevious = pGfx->GetActiveBitmapPlane();
    // glClear works on the current target, so the plane is activated for it and the earlier target
    // is chosen again afterwards.
    pGfx->ActivateBitmapPlane(m_uiPlaneID);
    glClearColor(ubRed / 255.0f, ubGreen / 255.0f, ubBlue / 255.0f, ubAlpha / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The clear colour is lasting OpenGL state; without this reset a later glClear elsewhere would
    // use the plane's colour.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    pGfx->ActivateBitmapPlane(uiPrevious);
}

void CGUIBitmapPlane_GL::AllocateTexture()
{
    CGfxWrapGL* pGfx = GfxWrap();
    pGfx->BindTexture(m_uiTexture);
    // The null pointer reserves storage with undefined contents; calling this again discards the
    // pixels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(m_uiTextureWidth),
                 static_cast<GLsizei>(m_uiTextureHeight), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default minifying filter expects mipmaps. This texture has only level 0 and would count
    // as incomplete without the change.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void CGUIBitmapPlane_GL::CreateRenderSurface()
{
    // Leaves the completeness flag false, which this class's BeginRendering does not consult.
    AllocateTexture();
}

void CGUIBitmapPlane_GL::DrawTextureIntoTarget()
{
    CGfxWrapGL* pGfx = GfxWrap();
    pGfx->UpdateViewport();
    const float fW = static_cast<float>(pGfx->GetVirtualScreenWidth());
    const float fH = static_cast<float>(pGfx->GetVirtualScreenHeight());
    // The quad covers the whole target at one texel per pixel. With a target of 1024 and a texture
    // of 512, u reaches 2, and the clamp repeats the edge beyond pixel 512.
    const float fU = fW / static_cast<float>(m_uiTextureWidth), fV = fH / static_cast<float>(m_uiTextureHeight);
    // The texture's rows start at the bottom, as the target's do.
    const float afVertices[16] = {0.0f, 0.0f, 0.0f, 0.0f, fW, 0.0f, fU, 0.0f,
                                  0.0f, fH,   0.0f, fV,   fW, fH,   fU, fV};
    const bool bScissor = pGfx->IsScissorEnabled();
    const CGfxWrapGL::ScissorBox_t box = pGfx->GetScissorBox();
    // The box was saved above because this call replaces it. With clipping on, part of the old
    // pixels would be missing from the target.
    pGfx->SetScissor(false, 0, 0, 0, 0);
    // The pixels must replace what the target holds, not mix with it.
    glDisable(GL_BLEND);
    pGfx->BindBuffer(0);
    pGfx->SetAttributeArrays(true, true);
    pGfx->SetTextureActive(true);
    pGfx->SetMixWithColor(false);
    const CGfxWrapGLProcs& gl = CGfxWrapGLProcs::Get();
    // Position and texture pairs alternate, so one vertex takes four floats or 16 bytes, and the
    // second pointer starts two floats in.
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, afVertices);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, afVertices + 2);
    pGfx->BindTexture(m_uiTexture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    if (bScissor)
        pGfx->SetScissor(true, box.iX, box.iY, box.iWidth, box.iHeight);
}

bool CGUIBitmapPlane_GL::BeginRendering()
{
    // Counter and depth buffer start afresh together; depths left from earlier drawing could
    // otherwise hide the first sorted planes.
    m_fDepthCounter = 0.0f;
    DrawTextureIntoTarget();
    glClear(GL_DEPTH_BUFFER_BIT);
    glFlush();
    return true;
}

bool CGUIBitmapPlane_GL::EndRendering()
{
    CGfxWrapGL* pGfx = GfxWrap();
    glFlush();
    pGfx->BindTexture(m_uiTexture);
    pGfx->EnableBlending();
    pGfx->SetScissor(false, 0, 0, 0, 0);
    // Copies from the target's lower left corner into the bound texture at full texture size, so
    // the texture has to be bound first.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, static_cast<GLsizei>(m_uiTextureWidth),
                     static_cast<GLsizei>(m_uiTextureHeight), 0);
    // The plane may have been resized since its last rendering; a width now 400 in a texture of
    // 512 needs a u scale of about 0.78.
    SetTexCoordScale(m_fWidth / static_cast<float>(m_uiTextureWidth),
                     m_fHeight / static_cast<float>(m_uiTextureHeight));
    // Must follow the copy, since repainting the region overwrites the plane's pixels in the back
    // buffer.
    pGfx->RedrawScreenRegion(m_fWidth, m_fHeight);
    return true;
}

#endif // VELTRA_PLAYER_BUILD
